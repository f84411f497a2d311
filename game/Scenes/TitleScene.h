#pragma once

#include "game/Scenes/SceneBase.h"

namespace Engine {
class World;
}

namespace Orlep {

/// The first scene, and the one that the game returns to after a handover, a deletion or the ending.
class TitleScene final : public SceneBase {
public:
    TitleScene(const SceneContext& context, World& world);

private:
    Task<> Init() override;
};

} // namespace Orlep
