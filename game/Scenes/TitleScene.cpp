#include "game/Scenes/TitleScene.h"

#include "engine/Scene/World.h"

namespace Orlep {
namespace {

/// The splash's paper, which shows before it and for as long as a slow login keeps the title back.
constexpr Color Paper = Color::FromRgb(0xFFF4DC);

} // namespace

TitleScene::TitleScene(const SceneContext& context, World& world) : SceneBase(context, "TitleScene") {
    world.camera().SetBackground(Paper);
}

Task<> TitleScene::Init() {
    co_await SceneBase::Init();
    co_await menuStateMachine().ChangeIndex(MenuIndex::Splash);
}

} // namespace Orlep
