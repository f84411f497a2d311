#pragma once

#include "game/Scenes/SceneBase.h"

namespace Orlep {

class GameScene final : public SceneBase {
public:
    explicit GameScene(const SceneContext& context) : SceneBase(context, "GameScene") {}
};

} // namespace Orlep
