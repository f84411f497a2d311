/*
 * Links the challenge skip dialog to its view: the skip click is relayed out, and the ad-skip
 * state is handed in on opening.
 */
#pragma once

#include "game/Screens/Common/ClosablePresenter.h"
#include "game/Screens/Puzzle/Dialogs/ChallengeSkip/ChallengeSkipView.h"

namespace Orlep {

// The using-declaration keeps the inherited Open from being hidden by the overload with a bool.
class IChallengeSkipPresenter : public IClosablePresenter {
public:
    using IPresenter::Open;

    virtual Stream<> onSkip() = 0;
    virtual Task<> Open(bool hasAdSkip) = 0;
};

class ChallengeSkipPresenter final : public ClosablePresenter<ChallengeSkipView, IChallengeSkipPresenter> {
public:
    ChallengeSkipPresenter(FrameLoop& loop, IViewLoader& loader)
        : ClosablePresenter(loop, loader, "ChallengeSkipView", AfterClose::Keep) {}

    Task<> Open() override { return RefuseOpenWithoutArguments(*this); }

    Stream<> onSkip() override { return Relay(&ChallengeSkipView::onSkip); }
    Task<> Open(bool hasAdSkip) override { return OpenView(hasAdSkip); }
};

} // namespace Orlep
