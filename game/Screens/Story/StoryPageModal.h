#pragma once

#include "framework/Audio/AudioVolumeController.h"
#include "game/Screens/Common/ModalBase.h"
#include "game/Services/IAdManager.h"

namespace Orlep {

/// The opening or the ending. While one shows there is no banner and no sound effect, and the back key does nothing.
class StoryPageModal : public ModalBase {
public:
    Task<> Close() override {
        co_await ModalBase::Close();
        SetShowing(false);
    }

protected:
    StoryPageModal(const ScreenContext& context, ModalIndex selfIndex, IPresenter& presenter, IAdManager& ads,
                   AudioVolumeController& volume)
        : ModalBase(context, selfIndex, presenter), m_Ads(ads), m_Volume(volume) {}

    const ReactiveProperty<bool>& isShowing() const { return m_OnEnable; }

    void SetShowing(bool isShowing) {
        m_Ads.HideBanner(isShowing);
        m_OnEnable.Publish(isShowing);
        m_Volume.PauseSE(isShowing);
    }

private:
    IAdManager& m_Ads;
    AudioVolumeController& m_Volume;
    ReactiveProperty<bool> m_OnEnable;
};

} // namespace Orlep
