/*
 * Writes debug values through the player's controllers and logs them under the debug action. Plain
 * numbers go straight into the player data, while stamina, daily stock and items pass through
 * their own controllers. The infinite variants hand the debug action to the bundle purchase
 * itself, so they make no Log call here.
 */
#include "game/Screens/Developer/Debug/DebugWallet.h"

namespace Orlep {

void DebugWallet::SetFreeCoin(int coins) {
    m_Deps.player.playerData().freeCoin = coins;
    Log(LogItemId::FreeCoin, coins);
}

void DebugWallet::SetStamina(int hearts) {
    m_Deps.stamina.SetStamina(hearts);
    // Logs the stamina read back from the controller after the call, not the typed number.
    Log(LogDataId::Stamina, m_Deps.stamina.staminaData().stamina);
}

void DebugWallet::RecoverStamina() {
    m_Deps.stamina.FullRecover();
    Log(LogDataId::Stamina, m_Deps.stamina.staminaData().stamina);
}

void DebugWallet::SetStaminaInfinite() {
    m_Deps.bundles.PurchaseBundle(LogBundleId::BundleRewardLife, LogAction::Debug);
}

void DebugWallet::SetStoryPoint(int points) {
    m_Deps.player.playerData().storyPoint = points;
    Log(LogDataId::StoryPoint, points);
}

void DebugWallet::SetStock(int percent) {
    m_Deps.daily.SetRemainingCoin(percent);
    // The input is a percentage of what remains, but the log gets the collected amount.
    Log(LogDataId::CollectedCoin, m_Deps.daily.collectedCoin());
}

void DebugWallet::SetStreakBonus(int streak) {
    m_Deps.player.playerData().streakNum = streak;
    Log(LogDataId::StreakNum, streak);
}

void DebugWallet::SetSupportItem(int count) {
    using enum LogItemId;
    // Clamped before both uses, so stock and log agree: -3 stores and logs 0 for each item.
    count = std::max(count, 0);
    m_Deps.items.SetSupportItem(count);
    for (const LogItemId item : {ItemRocket, ItemBomb, ItemRainbow}) Log(item, count);
}

void DebugWallet::SetSupportInfinite() {
    using enum LogBundleId;
    for (const LogBundleId bundle : {BundleRewardRocket, BundleRewardBomb, BundleRewardRainbow})
        m_Deps.bundles.PurchaseBundle(bundle, LogAction::Debug);
}

void DebugWallet::SetActiveItem(int count) {
    using enum LogItemId;
    count = std::max(count, 0);
    m_Deps.items.SetActiveItem(count);
    for (const LogItemId item : {ItemHammer, ItemBowandarrow, ItemFireworks, ItemShuffle}) Log(item, count);
}

void DebugWallet::SetBarriar(bool enable) {
    m_Deps.player.playerData().enableBarrier = enable;
    Log(LogItemId::ItemBarrier, enable ? 1 : 0);
}

} // namespace Orlep
