/*
 * Turns a scene's name into a running container. RegisterApp fills the root once; StartScene then
 * layers the framework's, the base and the scene's own scope in a child container, starts it and
 * constructs the scene. If a step throws, the half-built scene is taken down before the exception
 * leaves.
 */
#include "game/Scenes/Scenes.h"

#include "engine/Core/Format.h"
#include "engine/Scene/World.h"
#include "framework/Common/CommonLifetimeScope.h"
#include "game/Scenes/Initializer.h"
#include "game/Scenes/LifetimeScopes.h"
#include "game/Scenes/SceneBase.h"

#include <algorithm>
#include <array>

namespace Orlep {
namespace {

struct Scope {
    std::string_view name;
    void (*configure)(Container&);
};

// A scene can be started only if it is listed here. Names must match exactly: "title" would throw.
constexpr std::array Scenes = {
    Scope{"Title", TitleLifetimeScope::Configure},
    Scope{"Game", GameLifetimeScope::Configure},
    Scope{"PuzzleEditor", PuzzleEdiorLifetimeScope::Configure},
    Scope{"PuzzleTest", PuzzleTestLifetimeScope::Configure},
};

void Configure(Container& container, const Scope& scope) {
    // If configure throws, the End line is missing from the log, which shows the scope that
    // failed.
    ILog& log = container.Get<ILog>();
    log.Debug(Format("{0}LifetimeScope Configure Start", scope.name));
    scope.configure(container);
    log.Debug(Format("{0}LifetimeScope Configure End", scope.name));
}

} // namespace

void RegisterApp(Container& root) {
    // The log and the clock must already be in the root when RegisterApp is called.
    CultureInitializer::Init(root.Get<ILog>(), root.Get<IClock>());
    Configure(root, {"Root", RootLifetimeScope::Configure});
}

std::unique_ptr<Container> StartScene(Container& root, std::string_view name) {
    const auto own = std::ranges::find(Scenes, name, &Scope::name);
    if (own == Scenes.end()) throw std::invalid_argument(Format("There is no scene named \"{0}\"", name));

    // Created before the guard, so that on an exception the guard runs while the container still
    // exists.
    auto scene = std::make_unique<Container>(&root);
    // Views hold references to the services, so they must go first.
    ScopeGuard tearDown([&] {
        scene->EndTasks();
        root.Get<World>().DestroyScene();
    });
    CommonLifetimeScope::Configure(*scene);
    Configure(*scene, {"Base", BaseLifetimeScope::Configure});
    Configure(*scene, *own);
    scene->Start();
    scene->Get<SceneBase>().Construct();
    tearDown.Dismiss();
    return scene;
}

} // namespace Orlep
