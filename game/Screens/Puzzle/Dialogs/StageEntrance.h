#pragma once

#include "game/Data/MasterTable.h"
#include "game/Screens/Common/ScreenBase.h"

namespace Orlep {

class IAdManager;
class IAnalyticsManager;
class IItemStockController;
class IPlayerDataController;
class IShopUserDataController;
class IStaminaController;
class ITutorialManager;
class PuzzlePlayData;

/// The steps from the store into a stage, for the three dialogs that start one.
class StageEntrance {
public:
    struct Deps {
        const ScreenContext& screen;
        PuzzlePlayData& play;
        IPlayerDataController& player;
        IStaminaController& stamina;
        IItemStockController& items;
        const IShopUserDataController& shop;
        const ITutorialManager& tutorials;
        const MasterTable<StreakMasterData>& streaks;
        IAdManager& ads;
        IAnalyticsManager& analytics;
    };
    explicit StageEntrance(Deps deps) : m_Deps(deps) {}

    /// Sets aside, and returns, what the streak puts on the next board: nothing until streaks have been explained.
    StreakMasterData PrepareStreak() const;
    /// With no heart left, changes to the dialog that offers more and returns false.
    bool PayHeart() const;
    /// Spends the items that the play record lists, and passes on the period of extra moves.
    void SpendSelectedItems() const;
    /// An item that is unlimited just now comes along whether it was chosen or not.
    void AddUnlimitedItems() const;
    /// Closes every dialog and goes to the stage of the play record.
    void Enter() const;

private:
    Deps m_Deps;
};

} // namespace Orlep
