#include "game/Screens/Puzzle/Dialogs/StageEntrance.h"

#include "game/Data/ITutorialManager.h"
#include "game/Data/PlayerData.h"
#include "game/Data/PuzzlePlayData.h"
#include "game/Data/ShopUserData.h"
#include "game/Economy/IBundlePurchaseManager.h"
#include "game/Player/IItemStockController.h"
#include "game/Player/IPlayerDataController.h"
#include "game/Player/IShopUserDataController.h"
#include "game/Player/IStaminaController.h"
#include "game/Puzzle/Stage/IPuzzleSaveDataManager.h"
#include "game/Save/ISaveDataManager.h"
#include "game/Screens/Puzzle/Dialogs/StartItems.h"
#include "game/Server/ILogDataManager.h"
#include "game/Services/IAdManager.h"
#include "game/Services/IAnalyticsManager.h"

namespace Orlep {

namespace {

bool IsSelected(const std::vector<SupportItemId>& selection, const StartItem& item) {
    return std::ranges::count(selection, item.id) > 0;
}

// A new play of the stage, counted with its heart.
void BeginPlay(PlayerData& player) {
    player.canViewContinueAd = true;
    player.playCountForCurrentStage = AddSaturated(player.playCountForCurrentStage, 1);
    player.continueCountByCoinForCurrentPuzzlePlay = 0;
}

} // namespace

StreakMasterData StageEntrance::PrepareStreak() const {
    const StreakMasterData streak = m_Deps.tutorials.IsCompleted(TutorialType::Streak)
                                        ? SelectStreak(m_Deps.streaks, m_Deps.player.playerData().streakNum)
                                        : StreakMasterData();
    m_Deps.items.SetStreakItem(streak);
    return streak;
}

bool StageEntrance::HasHeart() const {
    if (m_Deps.stamina.isInfinite() || m_Deps.stamina.staminaData().stamina >= 1) return true;
    m_Deps.screen.modals.Change(ModalIndex::StaminaRecover);
    return false;
}

// The unlimited items that join the selection later are free, so the fee lists only those chosen by now.
void StageEntrance::Charge() {
    m_Due = StageFee{.number = AddSaturated(m_Deps.player.playerData().paidStageStarts, 1),
                     .items = m_Deps.play.selectedSupportItemList()};
    m_Deps.items.SetMove3Time(m_Deps.shop.shopUserData().subscriptionMove3Limit);
}

void StageEntrance::AddUnlimitedItems() const {
    for (const StartItem& item : StartItems) {
        if (m_Deps.items.IsInfinite(item.stockId) && !IsSelected(m_Deps.play.selectedSupportItemList(), item))
            m_Deps.play.AddSupportItem(item.id);
    }
}

void StageEntrance::Enter() const {
    m_Deps.screen.modals.CloseAll();
    m_Deps.screen.menus.ChangeIndex(MenuIndex::Puzzle);
    m_Deps.ads.HideBanner(true);
    if (m_Deps.play.isBonus())
        m_Deps.analytics.SendBonusStart(m_Deps.play.stageNum());
    else
        m_Deps.analytics.SendStageStart(m_Deps.play.stageNum());
}

StageFee StageEntrance::Begin() {
    if (!m_Due) m_Due = StageFee{.number = NextNumber(), .isFree = true};
    return *m_Due;
}

void StageEntrance::Pay() {
    const std::optional<StageFee> fee = std::exchange(m_Due, std::nullopt);
    const bool paidStart = fee && PayStart(*fee);
    // A save that failed may have paid what this board holds too.
    if (PayCharges(std::exchange(m_Charged, {})) || paidStart || m_Deps.saves.isBehind()) m_Deps.saves.Save();
}

void StageEntrance::PayOnce(const StageFee& fee, const std::vector<ItemCharge>& charges) {
    const bool paidStart = PayStart(fee);
    if (PayCharges(charges) || paidStart) m_Deps.saves.Save();
}

std::vector<ItemCharge> StageEntrance::UnpaidContinues() const {
    std::vector<ItemCharge> unpaid;
    for (const std::vector<ItemCharge>* charges : {&m_Charged, &m_Owed})
        std::ranges::copy_if(*charges, std::back_inserter(unpaid), &ItemCharge::isContinue);
    return unpaid;
}

PlayerData StageEntrance::WithStartPaid(PlayerData player) const {
    if (m_Due && !m_Due->isFree && m_Due->number > player.paidStageStarts) BeginPlay(player);
    return player;
}

std::vector<ItemCharge> StageEntrance::ChargeOwed() {
    std::vector<ItemCharge> charged;
    for (ItemCharge owed : std::exchange(m_Owed, {})) {
        owed.number = NextNumber();
        charged.push_back(owed);
        m_Charged.push_back(owed);
    }
    return charged;
}

// The stage's file is not written again: what was used on the board since its last write is paid here, in the save
// that holds the end, and so is the start of a stage whose board could never be written. Only once that save is
// written may the file go, or a kill in between would lose the end.
void StageEntrance::End() {
    ChargeOwed();
    const std::optional<StageFee> due = std::exchange(m_Due, std::nullopt);
    const bool paidStart = due && PayStart(*due);
    const bool hasPaid = PayCharges(std::exchange(m_Charged, {})) || paidStart;
    PlayerData& player = m_Deps.player.playerData();
    const bool hasEnded = std::exchange(player.endedStageStarts, player.paidStageStarts) != player.paidStageStarts;
    // A save that failed may have held the end, which the file keeps until one on the disk does. Asked for after that
    // save, its deletion is lost with it if the disk refuses it.
    if ((hasPaid || hasEnded || m_Deps.saves.isBehind()) && !m_Deps.saves.Save()) return;
    m_Deps.suspendFile.Clear();
}

// The items used on its board are gone with the board, and there is no telling which items came with its start.
void StageEntrance::GiveBack() {
    m_Due.reset();
    m_Owed.clear();
    m_Charged.clear();
    PlayerData& player = m_Deps.player.playerData();
    if (player.paidStageStarts <= player.endedStageStarts) return;
    player.endedStageStarts = player.paidStageStarts;
    m_Deps.stamina.AddStamina(1);
    m_Deps.screen.logger.Log("The stage in play cannot be read: its heart is given back");
    m_Deps.saves.Save();
}

bool StageEntrance::HasEnded(const StageFee& fee) const {
    return fee.number > 0 && fee.number <= m_Deps.player.playerData().endedStageStarts;
}

int StageEntrance::NextNumber() const {
    int last = m_Deps.player.playerData().paidStageStarts;
    if (m_Due) last = std::max(last, m_Due->number);
    if (!m_Charged.empty()) last = std::max(last, m_Charged.back().number);
    return AddSaturated(last, 1);
}

bool StageEntrance::PayStart(const StageFee& fee) {
    int& paid = m_Deps.player.playerData().paidStageStarts;
    if (fee.number <= paid) return false;
    paid = fee.number;
    if (fee.isFree) return true;
    BeginPlay(m_Deps.player.playerData());
    // The dialog found a heart, and nothing spends one on the way into the stage.
    if (!m_Deps.stamina.Use(1)) m_Deps.screen.logger.Log("The stage began without the heart that it costs");
    for (const StartItem& item : StartItems) {
        if (IsSelected(fee.items, item)) m_Deps.items.Use(item.stockId, 1);
    }
    return true;
}

bool StageEntrance::PayCharges(const std::vector<ItemCharge>& charges) {
    int& paid = m_Deps.player.playerData().paidStageStarts;
    bool hasPaid = false;
    for (const ItemCharge& charge : charges) {
        if (charge.number <= paid) continue;
        paid = charge.number;
        if (charge.isContinue)
            PayContinue(charge);
        else
            m_Deps.items.Use(charge.item, 1);
        hasPaid = true;
    }
    return hasPaid;
}

// The coins were there when the out-of-moves dialog sold it, and nothing has spent them since.
void StageEntrance::PayContinue(const ItemCharge& charge) {
    PlayerData& player = m_Deps.player.playerData();
    if (charge.continues > 0) {
        if (m_Deps.purchases.PurchaseContinue(charge.continues, LogAction::PuzzleFailed) !=
            IBundlePurchaseManager::Result::OK)
            m_Deps.screen.logger.Log("The continue of the stage could not be paid for");
        player.continueCountByCoinForCurrentPuzzlePlay = charge.continues;
    } else {
        player.canViewContinueAd = false;
    }
    player.playCountForCurrentStage = AddSaturated(player.playCountForCurrentStage, 1);
    m_Deps.actionLog.AppendUpdateDataInt(LogDataId::CurrentStagePlayCount, player.playCountForCurrentStage,
                                         LogAction::PuzzleFailed);
}

} // namespace Orlep
