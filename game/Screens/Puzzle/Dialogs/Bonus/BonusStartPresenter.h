/*
 * Stands between the bonus dialog and its view, relaying the view's two button streams and passing
 * on whether the video can be skipped.
 */
#pragma once

#include "game/Screens/Common/ClosablePresenter.h"
#include "game/Screens/Puzzle/Dialogs/Bonus/BonusStartView.h"

namespace Orlep {

// The using-declaration keeps the Open without arguments visible, which the overload taking a bool
// would otherwise hide.
class IBonusStartPresenter : public IClosablePresenter {
public:
    using IPresenter::Open;

    virtual Stream<> onPlay() = 0;
    virtual Stream<> onSkip() = 0;
    virtual Task<> Open(bool hasAdSkip) = 0;
};

class BonusStartPresenter final : public ClosablePresenter<BonusStartView, IBonusStartPresenter> {
public:
    BonusStartPresenter(FrameLoop& loop, IViewLoader& loader)
        : ClosablePresenter(loop, loader, "BonusStartView", AfterClose::Keep) {}

    // Refused, because the view needs hasAdSkip to set up its play button.
    Task<> Open() override { return RefuseOpenWithoutArguments(*this); }

    Stream<> onPlay() override { return Relay(&BonusStartView::onPlay); }
    Stream<> onSkip() override { return Relay(&BonusStartView::onSkip); }
    Task<> Open(bool hasAdSkip) override { return OpenView(hasAdSkip); }
};

} // namespace Orlep
