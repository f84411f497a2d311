#pragma once

namespace Engine {
class Container;
}

namespace Orlep {

/// For the root scope: remote configuration and push messaging, which start once in a process.
void RegisterRootServices(Engine::Container& root);

/// For the root scope too. Advertising needs the economy, which knows what the player has bought.
void RegisterAdsAndAnalytics(Engine::Container& root);
/// For every scene: texts, fonts and vibration.
void RegisterSceneServices(Engine::Container& scope);

} // namespace Orlep
