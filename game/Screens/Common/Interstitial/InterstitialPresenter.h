/*
 * Lets Interstitial open the pre-roll and wait for onPlay, which comes when the character's act
 * has ended, not when it starts. The view is disposed of after a close.
 */
#pragma once

#include "engine/Core/Random.h"
#include "game/Screens/Common/Interstitial/InterstitialView.h"
#include "game/Screens/Common/Presenters.h"

namespace Orlep {

class IInterstitialPresenter : public IPresenter {
public:
    virtual Stream<> onPlay() = 0;
};

class InterstitialPresenter final : public Presenter<InterstitialView, IInterstitialPresenter> {
public:
    InterstitialPresenter(FrameLoop& loop, IViewLoader& loader)
        : Presenter(loop, loader, "InterstitialView", AfterClose::Dispose) {}

    Stream<> onPlay() override { return Relay(&InterstitialView::onPlay); }
};

} // namespace Orlep
