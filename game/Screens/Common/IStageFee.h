#pragma once

#include "game/Data/PlayerData.h"
#include "game/Data/StageFee.h"

#include <optional>

namespace Orlep {

/// What a stage costs: a heart and the items brought into it, and the items used on its board. The dialog that starts a
/// stage leaves the start due, and the puzzle page pays it once the stage has loaded, so that a stage that cannot be
/// played costs nothing. Each cost is numbered, and the stage's file holds it before the player's save pays it.
class IStageFee {
public:
    virtual ~IStageFee() = default;

    /// What the stage that begins costs, for its file to hold before the player's save has paid it: what is due, or a
    /// free start with a number of its own.
    virtual StageFee Begin() = 0;
    /// Pays the start and the charges that the stage's file now holds, and writes the player's save if it paid any, or
    /// if the save lacks an earlier payment that a failed write was to keep.
    virtual void Pay() = 0;
    /// Pays what a resumed stage's file holds, unless the player's save shows it paid already.
    virtual void PayOnce(const StageFee& fee, const std::vector<ItemCharge>& charges) = 0;
    /// Nothing is due after it, and nothing has been paid.
    virtual void Waive() = 0;
    /// The file of the stage in play cannot be read: gives back the heart that the player's save shows paid for a stage
    /// that has not ended, and ends it.
    virtual void GiveBack() = 0;

    /// An item used on the board, to be charged with the stage's next write, or paid as the stage ends.
    virtual void Owe(LogItemId item) = 0;
    /// A continue, paid for already, for the stage's next write to hold with its moves before the player's save keeps
    /// the payment; a resumed stage pays again what the save does not show. Coins counts those bought for coins in
    /// this play with it, 0 for one that a video gave.
    virtual void OweContinue(int coins) = 0;
    /// The continues of this play that the player's save has not paid for yet, oldest first: a write of the stage that
    /// failed leaves them for the next one, and the next continue is priced and offered after them.
    virtual std::vector<ItemCharge> UnpaidContinues() const = 0;
    /// The player's record as the save will hold it once it has paid the start that is still due, as after a first
    /// write of the stage that failed: a new play counts its continues afresh, whatever the play before left.
    virtual PlayerData WithStartPaid(PlayerData player) const = 0;
    /// Numbers what is owed, for the stage's next write to hold; Pay spends it.
    virtual std::vector<ItemCharge> ChargeOwed() = 0;
    /// The stage is cleared or given up: pays what is owed, writes the player's save with the end and all that it
    /// changed, and then deletes the stage's file. One that a kill leaves in between is never resumed.
    virtual void End() = 0;
    /// Whether a stage's file with this start belongs to a stage that has ended.
    virtual bool HasEnded(const StageFee& fee) const = 0;
};

} // namespace Orlep
