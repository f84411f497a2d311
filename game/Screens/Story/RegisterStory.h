#pragma once

namespace Engine {
class Container;
}

namespace Orlep {

/// For the game scene: the story from its opening to its ending, and the lists that lead to its episodes.
void RegisterStory(Engine::Container& scope);

} // namespace Orlep
