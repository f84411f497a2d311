#pragma once

namespace Engine {
class Container;
}

namespace Orlep {

/// For the root scope: the save file, whose cached record passes from scene to scene.
void RegisterSaveFile(Engine::Container& root);

/// For the game scene: the manager that saves and loads its controllers.
void RegisterSave(Engine::Container& scope);

/// For the game scene: the saves at each checkpoint. They make the whole player at the start.
void RegisterSaveCheckpoints(Engine::Container& scope);

} // namespace Orlep
