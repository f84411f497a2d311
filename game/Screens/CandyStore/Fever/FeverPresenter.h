/*
 * Stands between the fever's timing and its banner, so that the timing needs no view. The banner
 * is created when Play finds none and is kept for later fevers; gauge updates and an end that come
 * before it exists are ignored.
 */
#pragma once

#include "game/Screens/CandyStore/Fever/FeverView.h"
#include "game/Screens/Common/Presenters.h"

namespace Orlep {

class IFeverPresenter {
public:
    virtual ~IFeverPresenter() = default;

    virtual void Play() = 0;
    /// From 1, full, to 0.
    virtual void UpdateGauge(float gauge) = 0;
    virtual void End() = 0;
};

class FeverPresenter final : public IFeverPresenter {
public:
    explicit FeverPresenter(IViewLoader& loader) : m_Loader(loader) {}

    void Play() override {
        if (!m_View) m_View = m_Loader.Create<FeverView>("FeverView", SceneSlotIndex::InformationCanvasArea);
        m_View->Play();
    }
    void UpdateGauge(float gauge) override {
        if (m_View) m_View->UpdateGauge(gauge);
    }
    void End() override {
        if (m_View) m_View->Finish();
    }

private:
    IViewLoader& m_Loader;
    Handle<FeverView> m_View;
};

} // namespace Orlep
