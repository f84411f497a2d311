#pragma once

#include "game/Data/MenuIndex.h"
#include "game/Data/ModalIndex.h"

#include <optional>
#include <string>
#include <vector>

namespace Engine {
class Container;
class Json;
} // namespace Engine

namespace Orlep {

/// Where the player stands. What the running scene does not have is empty.
struct GameState {
    std::string scene;
    std::optional<MenuIndex> menu;
    std::vector<ModalIndex> modals; ///< From back to front.
    std::optional<int> coins;
    std::optional<int> hearts;
    std::optional<int> stage;
    std::vector<std::string> touchable;

    /// What can be touched is found by probing every touch area on the screen, which a wait that looks at the rest
    /// every frame or second does without.
    enum class Listing { WithTouchable, WithoutTouchable };

    static GameState Read(Engine::Container& scene, Listing listing = Listing::WithTouchable);
    Engine::Json ToJson() const;

    bool operator==(const GameState&) const = default;
};

} // namespace Orlep
