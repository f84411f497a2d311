#pragma once

namespace Orlep {

class ILoadChecker {
public:
    virtual ~ILoadChecker() = default;

    /// Whether the controllers hold the player's state, or a new game's if there was no save.
    virtual bool IsLoadEnd() const = 0;
};

} // namespace Orlep
