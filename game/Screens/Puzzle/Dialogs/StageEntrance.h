#pragma once

#include "game/Data/MasterTable.h"
#include "game/Screens/Common/IStageFee.h"
#include "game/Screens/Common/ScreenBase.h"

#include <optional>

namespace Orlep::Puzzle {
class IPuzzleSaveDataManager;
}

namespace Orlep {

class IAdManager;
class IBundlePurchaseManager;
class ILogDataManager;
class IAnalyticsManager;
class IItemStockController;
class IPlayerDataController;
class ISaveDataManager;
class IShopUserDataController;
class IStaminaController;
class ITutorialManager;
class PuzzlePlayData;

/// The steps from the store into a stage, for the three dialogs that start one, and the fee that they leave due.
class StageEntrance final : public IStageFee {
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
        ISaveDataManager& saves;
        Puzzle::IPuzzleSaveDataManager& suspendFile;
        IBundlePurchaseManager& purchases;
        ILogDataManager& actionLog;
    };
    explicit StageEntrance(Deps deps) : m_Deps(deps) {}

    /// Sets aside, and returns, what the streak puts on the next board: nothing until streaks have been explained.
    StreakMasterData PrepareStreak() const;
    /// With no heart left, changes to the dialog that offers more and returns false.
    bool HasHeart() const;
    /// Leaves a heart and the items that the play record lists due, and passes on the period of extra moves.
    void Charge();
    /// An item that is unlimited just now comes along whether it was chosen or not.
    void AddUnlimitedItems() const;
    /// Closes every dialog and goes to the stage of the play record.
    void Enter() const;

    StageFee Begin() override;
    void Pay() override;
    /// Writes the player's save with what it paid, which the stage's own file already holds.
    void PayOnce(const StageFee& fee, const std::vector<ItemCharge>& charges) override;
    void Waive() override { m_Due.reset(); }
    void GiveBack() override;
    void Owe(LogItemId item) override { m_Owed.push_back({.item = item}); }
    void OweContinue(int coins) override { m_Owed.push_back({.continues = coins, .isContinue = true}); }
    std::vector<ItemCharge> UnpaidContinues() const override;
    PlayerData WithStartPaid(PlayerData player) const override;
    std::vector<ItemCharge> ChargeOwed() override;
    void End() override;
    bool HasEnded(const StageFee& fee) const override;

private:
    /// The number of the next charge.
    int NextNumber() const;
    /// Returns whether it paid.
    bool PayStart(const StageFee& fee);
    /// A continue is paid for here too, coins and counters alike, with the board that holds its moves.
    bool PayCharges(const std::vector<ItemCharge>& charges);
    void PayContinue(const ItemCharge& charge);

    Deps m_Deps;
    /// With a heart, while a fee is due.
    std::optional<StageFee> m_Due;
    /// Used on the board since the stage's last write, not yet numbered.
    std::vector<ItemCharge> m_Owed;
    /// Held by the stage's last write, and not yet paid.
    std::vector<ItemCharge> m_Charged;
};

} // namespace Orlep
