#pragma once

#include "engine/Core/Stream.h"

namespace Orlep {

enum class SelectReviewType { Postpone, Start, Reject };

/// The review dialog, as the rules in Review see it.
class IReviewChecker {
public:
    virtual ~IReviewChecker() = default;

    /// The player's answers.
    virtual Engine::Stream<SelectReviewType> select() = 0;

    /// Whether the next showing has the text that follows the ending.
    virtual bool isTitle() const = 0;
    virtual void SetIsTitle(bool isTitle) = 0;

    /// Every so many stages the player is asked.
    virtual int showCountByPuzzle() const = 0;
};

} // namespace Orlep
