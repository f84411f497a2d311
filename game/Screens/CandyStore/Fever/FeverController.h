#pragma once

#include "engine/Core/Tickable.h"
#include "framework/Common/ITimer.h"
#include "game/Screens/CandyStore/Fever/FeverPresenter.h"

namespace Orlep {

enum class FeverState { Empty, Fever, SuperFever };

class IFeverChecker {
public:
    virtual ~IFeverChecker() = default;
    virtual const ReactiveProperty<FeverState>& onEnable() const = 0;
};

class IFeverController : public ITickable {
public:
    /// During a fever this starts its time again.
    virtual void StartFever() = 0;
};

/// Times a rush on the store, and shows what is left of it on a gauge. No scene registers it.
class FeverController final : public IFeverController, public IFeverChecker {
public:
    FeverController(IFeverPresenter& presenter, const ITimer& timer) : m_Presenter(presenter), m_Timer(timer) {}

    const ReactiveProperty<FeverState>& onEnable() const override { return m_OnEnable; }
    void StartFever() override;
    void Tick() override;

private:
    IFeverPresenter& m_Presenter;
    const ITimer& m_Timer;
    ReactiveProperty<FeverState> m_OnEnable;
    float m_FeverTimeMillisecond = 0;
};

} // namespace Orlep
