/*
 * Stands between the dialog's logic and its view, with an interface for the inputs and page
 * changes and an implementation that forwards them. Open fills the view, picks the first page and
 * only then opens it. The page changes need a view that exists, whereas a coin update may arrive
 * without one.
 */
#pragma once

#include "game/Screens/Common/ClosablePresenter.h"
#include "game/Screens/Puzzle/Dialogs/Failed/PuzzleFailedView.h"

namespace Orlep {

// The using declaration keeps the inherited Open visible beside the overload below, which would
// otherwise hide it.
class IPuzzleFailedPresenter : public IClosablePresenter {
public:
    using IPresenter::Open;

    virtual Stream<> onUseCoin() = 0;
    virtual Stream<> onPlayAd() = 0;
    virtual Stream<> onGiveUpContinue() = 0;
    virtual Stream<> onGiveUpLostStamina() = 0;
    virtual Stream<> onGiveUpLostStreak() = 0;
    virtual Stream<bool> onChangeViewMode() = 0;
    virtual Stream<> onShop() = 0;

    /// Opens on the offers, or with `bySuspend` on the first page that names a loss.
    virtual Task<> Open(const PuzzleFailedViewData& data, std::span<const StreakMasterData> streaks, bool bySuspend,
                        bool noStaminaCost) = 0;
    virtual bool isActiveLostStaminaContent() const = 0;
    virtual void ChangeToLostStaminaContent() = 0;
    virtual void ChangeToLostStreakContent() = 0;
    virtual void ChangeToPrev(bool noStaminaCost) = 0;
    virtual void UpdateCoinAmount(int coin) = 0;
};

class PuzzleFailedPresenter final : public ClosablePresenter<PuzzleFailedView, IPuzzleFailedPresenter> {
public:
    PuzzleFailedPresenter(FrameLoop& loop, IViewLoader& loader)
        : ClosablePresenter(loop, loader, "PuzzleFailedView", AfterClose::Keep) {}

    // The pages cannot be filled without an offer, so the plain overload refuses.
    Task<> Open() override { return RefuseOpenWithoutArguments(*this); }

    Stream<> onUseCoin() override { return Relay(&PuzzleFailedView::onUseCoin); }
    Stream<> onPlayAd() override { return Relay(&PuzzleFailedView::onPlayAd); }
    Stream<> onGiveUpContinue() override { return Relay(&PuzzleFailedView::onGiveUpContinue); }
    Stream<> onGiveUpLostStamina() override { return Relay(&PuzzleFailedView::onGiveUpLostStamina); }
    Stream<> onGiveUpLostStreak() override { return Relay(&PuzzleFailedView::onGiveUpLostStreak); }
    Stream<bool> onChangeViewMode() override { return Relay(&PuzzleFailedView::onChangeViewMode); }
    Stream<> onShop() override { return Relay(&PuzzleFailedView::onShop); }

    Task<> Open(const PuzzleFailedViewData& data, std::span<const StreakMasterData> streaks, bool bySuspend,
                bool noStaminaCost) override {
        // Setup turns to the offers, so the page for a suspended opening has to be chosen after it
        // or the choice would be lost. The view's Open looks at the page in turn, so it comes
        // last.
        EnsureView().Setup(data, streaks);
        if (bySuspend) noStaminaCost ? ChangeToLostStreakContent() : ChangeToLostStaminaContent();
        return OpenView(bySuspend);
    }
    bool isActiveLostStaminaContent() const override { return view().isActiveLostStaminaContent(); }
    void ChangeToLostStaminaContent() override { view().ChangeToLostStaminaContent(); }
    void ChangeToLostStreakContent() override { view().ChangeToLostStreakContent(); }
    void ChangeToPrev(bool noStaminaCost) override { view().ChangeToPrev(noStaminaCost); }
    // PuzzleFailed passes on player updates even before the dialog is first opened. One that finds
    // no view can be dropped, because Setup brings the current amount later.
    void UpdateCoinAmount(int coin) override {
        if (hasView()) view().UpdateCoinAmount(coin);
    }
};

} // namespace Orlep
