#pragma once

#include "engine/Core/Task.h"

namespace Orlep {

/// Asks the player for a review after every so many stages, until they have given or declined one.
class IReview {
public:
    virtual ~IReview() = default;

    /// Whether the request is due after that stage.
    virtual bool Check(int puzzleStageNum) const = 0;
    /// Pushes ModalIndex::ReviewModal if it is due, and finishes while that is still opening.
    virtual Engine::Task<> CheckAndView(int puzzleStageNum) = 0;
};

} // namespace Orlep
