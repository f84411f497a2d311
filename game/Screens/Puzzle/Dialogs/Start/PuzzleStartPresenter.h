/*
 * Stands between the code that runs the start dialog and the dialog's view, so that callers deal
 * in streams and calls and not in widgets. Clicks come back through Relay, and data goes in
 * through Open(data), which fills the view and then shows it. Later updates are passed on as long
 * as there is a view.
 */
#pragma once

#include "game/Screens/Common/ClosablePresenter.h"
#include "game/Screens/Puzzle/Dialogs/Start/PuzzleStartView.h"

namespace Orlep {

// Declaring Open(data) would hide the inherited Open() if the using line did not bring it back.
class IPuzzleStartPresenter : public IClosablePresenter {
public:
    using IPresenter::Open;

    virtual Stream<SupportItemList> onPlay() = 0;
    virtual Stream<> onSkip() = 0;
    virtual Stream<SupportItemList> onStreak() = 0;
    virtual Stream<SupportItemId> onBuyItem() = 0;
    virtual Stream<bool> onSelectItem() = 0;

    virtual Task<> Open(const PuzzleStartViewData& data) = 0;
    virtual void UpdateItemData(const ItemStockData& itemData, int stageNum, LogBundleId buyBundleId) = 0;
    virtual void Update() = 0;
    virtual void ActiveTutorial_Play() = 0;
    virtual void ActiveTutorial_SupportItem() = 0;
};

class PuzzleStartPresenter final : public ClosablePresenter<PuzzleStartView, IPuzzleStartPresenter> {
public:
    PuzzleStartPresenter(FrameLoop& loop, IViewLoader& loader)
        : ClosablePresenter(loop, loader, "PuzzleStartView", AfterClose::Keep) {}

    Task<> Open() override { return RefuseOpenWithoutArguments(*this); }

    Stream<SupportItemList> onPlay() override { return Relay(&PuzzleStartView::onPlay); }
    Stream<> onSkip() override { return Relay(&PuzzleStartView::onSkip); }
    Stream<SupportItemList> onStreak() override { return Relay(&PuzzleStartView::onStreak); }
    Stream<SupportItemId> onBuyItem() override { return Relay(&PuzzleStartView::onBuyItem); }
    Stream<bool> onSelectItem() override { return Relay(&PuzzleStartView::onSelectItem); }

    Task<> Open(const PuzzleStartViewData& data) override {
        // Filled before it opens, so that the dialog does not come up with the data of an earlier
        // stage.
        EnsureView().SetData(data);
        return OpenView();
    }
    void UpdateItemData(const ItemStockData& itemData, int stageNum, LogBundleId buyBundleId) override {
        // Without a view there is nothing to refresh, and the next Open(data) brings its own
        // stock.
        if (hasView()) view().UpdateItemData(itemData, stageNum, buyBundleId);
    }
    void Update() override {
        if (hasView()) view().Update();
    }
    // Needs a view and belongs after Open(data), because the view's Open() switches tutorials off.
    void ActiveTutorial_Play() override { view().ActiveTutorial_Play(); }
    void ActiveTutorial_SupportItem() override { view().ActiveTutorial_SupportItem(); }
};

} // namespace Orlep
