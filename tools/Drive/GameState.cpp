/*
 * Takes a snapshot of the running scene and turns it into JSON. Read looks up the menu, modal,
 * player and stamina services with Find, and leaves the fields of a missing one empty, so it also
 * works in scenes without them.
 */
#include "tools/Drive/GameState.h"

#include "engine/Core/Container.h"
#include "engine/Core/Json.h"
#include "engine/Scene/Input.h"
#include "engine/Services/ISceneLoader.h"
#include "framework/Common/IMenuStateChanger.h"
#include "framework/Common/IModalStateMachine.h"
#include "game/Player/IPlayerDataController.h"
#include "game/Player/IStaminaController.h"

namespace Orlep {

using Engine::Json;

namespace {

// An empty value becomes a default Json, so ToJson can keep the key in place whether or not there
// is a value.
template <typename T>
Json OrNull(const std::optional<T>& value) {
    return value ? Json(*value) : Json();
}

} // namespace

GameState GameState::Read(Engine::Container& scene, Listing listing) {
    GameState state{.scene = scene.Get<Engine::ISceneLoader>().activeScene()};
    if (listing == Listing::WithTouchable) state.touchable = scene.Get<Engine::Input>().TouchableNames();

    const auto* menus = scene.Find<Corvane::IMenuStateChanger>();
    // A scene can have the menu service with no menu active; its empty index must not be cast to a
    // MenuIndex, so the field stays unset.
    if (menus && menus->activeIndex() != Corvane::MenuDefine::emptyIndex) {
        state.menu = static_cast<MenuIndex>(menus->activeIndex().value);
    }
    if (const auto* modals = scene.Find<Corvane::IModalStateMachine>()) {
        for (const auto index : modals->openIndices()) state.modals.push_back(static_cast<ModalIndex>(index.value));
    }
    if (auto* player = scene.Find<IPlayerDataController>()) {
        state.coins = player->GetHaveCoin();
        state.stage = player->playerData().stageNum;
    }
    if (auto* hearts = scene.Find<IStaminaController>()) state.hearts = hearts->staminaData().stamina;
    return state;
}

// Lists the same keys for every scene, so a reader can tell a missing value from a zero.
Json GameState::ToJson() const {
    return Json::Object({{"scene", scene},
                         {"menu", OrNull(menu)},
                         {"modals", Json::ArrayOf(modals)},
                         {"coins", OrNull(coins)},
                         {"hearts", OrNull(hearts)},
                         {"stage", OrNull(stage)},
                         {"touchable", Json::ArrayOf(touchable)}});
}

} // namespace Orlep
