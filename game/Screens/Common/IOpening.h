#pragma once

#include "engine/Core/Stream.h"

namespace Orlep {

/// What the store needs of the opening, which it pushes for a new player.
class IOpening {
public:
    virtual ~IOpening() = default;

    /// True from the moment the opening is pushed until it has closed.
    virtual const Engine::ReactiveProperty<bool>& onEnable() const = 0;
};

} // namespace Orlep
