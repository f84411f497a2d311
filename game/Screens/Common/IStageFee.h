#pragma once

#include "game/Data/StageFee.h"

#include <optional>

namespace Orlep {

/// What a stage costs to enter: a heart and the items brought into it. The dialog that starts a stage leaves it due,
/// and the puzzle page pays it once the stage has loaded, so that a stage that cannot be played costs nothing.
class IStageFee {
public:
    virtual ~IStageFee() = default;

    /// What is due, if anything, for the stage's file to hold before the player's save has paid it.
    virtual std::optional<StageFee> Due() const = 0;
    /// Pays what is due, if anything; nothing is due after it.
    virtual void Pay() = 0;
    /// Pays the fee of a resumed stage, unless the player's save shows it paid already.
    virtual void PayOnce(const StageFee& fee) = 0;
    /// Nothing is due after it, and nothing has been paid.
    virtual void Waive() = 0;
};

} // namespace Orlep
