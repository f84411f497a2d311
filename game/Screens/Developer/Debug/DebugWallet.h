/*
 * Bundles the services that a debug change needs and forwards each change to one of them. Setters
 * of single values then report through the private Log overloads, which add the debug action.
 */
#pragma once

#include "game/Economy/IBundlePurchaseManager.h"
#include "game/Player/IDailyManager.h"
#include "game/Player/IItemStockController.h"
#include "game/Player/IPlayerDataController.h"
#include "game/Player/IStaminaController.h"
#include "game/Server/ILogDataManager.h"

namespace Orlep {

/// The debug effects on what the player holds. Coins, story points and the streak are stored as typed.
class DebugWallet {
public:
    // Holds references only, so the services must outlive the wallet, and copying this copies none
    // of them.
    struct Deps {
        IPlayerDataController& player;
        IStaminaController& stamina;
        IDailyManager& daily;
        IItemStockController& items;
        IBundlePurchaseManager& bundles;
        ILogDataManager& log;
    };

    explicit DebugWallet(Deps deps) : m_Deps(deps) {}

    void SetFreeCoin(int coins);
    void SetStamina(int hearts);
    void RecoverStamina();
    void SetStaminaInfinite();
    void SetStoryPoint(int points);
    void SetStock(int percent);
    void SetStreakBonus(int streak);
    void SetSupportItem(int count);
    void SetSupportInfinite();
    void SetActiveItem(int count);
    void SetBarriar(bool enable);
    // Leaves no entry through Log.
    void ChangeDaily() { m_Deps.daily.SetReset(); }

private:
    // The enum type of the id picks the overload: a data id logs an updated value, an item id logs
    // an amount.
    void Log(LogDataId id, int value) { m_Deps.log.AppendUpdateDataInt(id, value, LogAction::Debug); }
    void Log(LogItemId id, int amount) { m_Deps.log.AppendInitItem(id, amount, LogAction::Debug); }

    Deps m_Deps;
};

} // namespace Orlep
