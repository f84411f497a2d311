#pragma once

namespace Engine {
class Container;
}

namespace Orlep {

/// For the game scene: the interstitials, and the offers of a reward for a video.
void RegisterRewards(Engine::Container& scope);

} // namespace Orlep
