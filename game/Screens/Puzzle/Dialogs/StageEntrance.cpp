#include "game/Screens/Puzzle/Dialogs/StageEntrance.h"

#include "game/Data/ITutorialManager.h"
#include "game/Data/PuzzlePlayData.h"
#include "game/Data/ShopUserData.h"
#include "game/Player/IItemStockController.h"
#include "game/Player/IPlayerDataController.h"
#include "game/Player/IShopUserDataController.h"
#include "game/Player/IStaminaController.h"
#include "game/Screens/Puzzle/Dialogs/StartItems.h"
#include "game/Services/IAdManager.h"
#include "game/Services/IAnalyticsManager.h"

namespace Orlep {

namespace {

bool IsSelected(const PuzzlePlayData& play, const StartItem& item) {
    return std::ranges::count(play.selectedSupportItemList(), item.id) > 0;
}

} // namespace

StreakMasterData StageEntrance::PrepareStreak() const {
    const StreakMasterData streak = m_Deps.tutorials.IsCompleted(TutorialType::Streak)
                                        ? SelectStreak(m_Deps.streaks, m_Deps.player.playerData().streakNum)
                                        : StreakMasterData();
    m_Deps.items.SetStreakItem(streak);
    return streak;
}

bool StageEntrance::PayHeart() const {
    if (m_Deps.stamina.Use(1)) return true;
    m_Deps.screen.modals.Change(ModalIndex::StaminaRecover);
    return false;
}

void StageEntrance::SpendSelectedItems() const {
    for (const StartItem& item : StartItems) {
        if (IsSelected(m_Deps.play, item)) m_Deps.items.Use(item.stockId, 1);
    }
    m_Deps.items.SetMove3Time(m_Deps.shop.shopUserData().subscriptionMove3Limit);
}

void StageEntrance::AddUnlimitedItems() const {
    for (const StartItem& item : StartItems) {
        if (m_Deps.items.IsInfinite(item.stockId) && !IsSelected(m_Deps.play, item))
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

} // namespace Orlep
