/*
 * Runs a fever's countdown: StartFever fills the time and publishes the state, and Tick drains it
 * and ends the fever when none is left.
 */
#include "game/Screens/CandyStore/Fever/FeverController.h"

namespace Orlep {
namespace {

constexpr float FeverTimeMillisecondMax = 15000;

} // namespace

void FeverController::StartFever() {
    m_FeverTimeMillisecond = FeverTimeMillisecondMax;
    m_OnEnable.Publish(FeverState::Fever);
    m_Presenter.Play();
}

void FeverController::Tick() {
    if (m_OnEnable.value() == FeverState::Empty) return;
    m_FeverTimeMillisecond -= m_Timer.deltaTimeMillisecond();
    // With 7500 of the 15000 milliseconds left the gauge gets 0.5.
    m_Presenter.UpdateGauge(m_FeverTimeMillisecond / FeverTimeMillisecondMax);
    if (m_FeverTimeMillisecond > 0) return;
    m_OnEnable.Publish(FeverState::Empty);
    m_Presenter.End();
}

} // namespace Orlep
