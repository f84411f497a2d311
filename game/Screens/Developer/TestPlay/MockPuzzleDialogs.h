#pragma once

// The dialogs round a stage, for the scenes that play without a store. They look like the real ones, but change no
// player data, show no video and never leave the puzzle page.

#include "game/Screens/Common/IItemSale.h"
#include "game/Screens/Common/IPuzzleFailed.h"
#include "game/Screens/Common/IStageFee.h"
#include "game/Screens/Common/ModalBase.h"
#include "game/Screens/Puzzle/Dialogs/Suspend/PuzzleSuspend.h"

namespace Orlep {

class IPuzzleClearPresenter;
class IPuzzleFailedPresenter;

/// A stage is free.
class FreeStageFee final : public IStageFee {
public:
    StageFee Begin() override { return {}; }
    void Pay() override {}
    void PayOnce(const StageFee&, const std::vector<ItemCharge>&) override {}
    void Waive() override {}
    void GiveBack() override {}
    void Owe(LogItemId) override {}
    void OweContinue(int) override {}
    std::vector<ItemCharge> UnpaidContinues() const override { return {}; }
    PlayerData WithStartPaid(PlayerData player) const override { return player; }
    std::vector<ItemCharge> ChargeOwed() override { return {}; }
    void End() override {}
    bool HasEnded(const StageFee&) const override { return false; }
};

/// Always makes the same two offers, for nothing.
class MockPuzzleFailed final : public ModalBase, public IPuzzleFailed {
public:
    MockPuzzleFailed(const ScreenContext& context, IPuzzleFailedPresenter& presenter);

    Task<> Begin() override;

    bool bySuspend() const override { return m_bySuspend; }
    void SetBySuspend(bool bySuspend) override { m_bySuspend = bySuspend; }
    Stream<ContinueData> onContinue() const override { return m_OnContinue; }

    void ContinueCoin();
    void ContinueAd();

private:
    void Continue(const ContinueData& data);
    void GoBack();

    IPuzzleFailedPresenter& m_Presenter;
    Subject<ContinueData> m_OnContinue;
    bool m_bySuspend = false;
};

/// Rewards nothing, and leaves the finished board on show.
class MockPuzzleClear final : public ModalBase {
public:
    MockPuzzleClear(const ScreenContext& context, IPuzzleClearPresenter& presenter);

    Task<> Begin() override;

private:
    IPuzzleClearPresenter& m_Presenter;
};

/// Closes its dialogs but stays on the page.
class MockPuzzleSuspend final : public PuzzleSuspend {
public:
    using PuzzleSuspend::PuzzleSuspend;

private:
    void Leave() override;
};

/// Sells nothing. Nobody asks for it, since the items of a test never run out.
class MockItemSale final : public IItemSale, public IModal {
public:
    ScreenIndex selfIndex() const override { return ModalIndex::ItemSale; }
    Task<> Begin() override { return {}; }
    void Tick(float) override {}
    Task<> Close() override { return {}; }

    Stream<ScreenIndex> onClose() const override { return {}; }
    Stream<ItemSaleBuyData> onBuy() const override { return {}; }
};

} // namespace Orlep
