#pragma once

#include "game/Scenes/SceneBase.h"

namespace Orlep {

class TitleScene final : public SceneBase {
public:
    explicit TitleScene(const SceneContext& context) : SceneBase(context, "TitleScene") {}
};

} // namespace Orlep
