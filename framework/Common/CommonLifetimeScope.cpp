/*
 * Fills the containers from which the application and its scenes take their services. ConfigureApp
 * sets up the root with what persists, and Configure sets up a scene, whose services also draw on
 * the root, as AudioPlayer does for its music. Nodes are instantiated on the spot and their
 * components added as instances, while types passed to Add are registered to be built when asked
 * for. AddPuzzleTransition must follow Configure, since it creates its view through the loader
 * registered there.
 */
#include "framework/Common/CommonLifetimeScope.h"

#include "engine/Services/Settings.h"
#include "framework/Audio/AudioBGM.h"
#include "framework/Audio/AudioChannels.h"
#include "framework/Audio/AudioObjectFactories.h"
#include "framework/Audio/AudioPlayer.h"
#include "framework/Audio/AudioRepository.h"
#include "framework/Audio/AudioRootObject.h"
#include "framework/Audio/AudioVolumeController.h"
#include "framework/Common/ApplicationBackgroundObserver.h"
#include "framework/Common/BackKeyController.h"
#include "framework/Common/Crypt.h"
#include "framework/Common/EngineLogger.h"
#include "framework/Common/MenuStateMachine.h"
#include "framework/Common/ModalStateMachine.h"
#include "framework/Common/SceneSlotSelector.h"
#include "framework/Common/StateChangers.h"
#include "framework/Common/Timer.h"
#include "framework/Common/ViewLoader.h"
#include "framework/UI/Adjusters.h"
#include "framework/UI/InputMasks.h"
#include "framework/UI/ModalMaskController.h"
#include "framework/UI/Transitions.h"
#include "framework/UI/Widgets.h"

namespace Corvane::CommonLifetimeScope {
namespace {

void AddStaticCanvas(Container& root, World& world) {
    Node& canvas = world.Instantiate("StaticCanvas");
    // The root container refers to components on this canvas, so the canvas has to survive a
    // change of scene along with them.
    world.Persist(canvas);
    root.AddInstance(canvas.Require("Transition").Add<TransitionView>());
    root.AddInstance(canvas.Require("AudioRoot").Add<AudioRootObject>());
}

// The music channel and the factories live in the root, whereas AudioSE, AudioVoice and
// AudioPlayer are registered for each scene in Configure. A tune can therefore carry over into the
// next scene, while the lists of effects and voices start empty there.
void AddMusic(Container& root) {
    root.Add<AudioSourceFactory>();
    root.Add<AudioRepository, IAudioRepository>();
    root.Add<AudioObjectFactory, IAudioObjectFactory>();
    root.Add<BGMObjectFactory, IBGMObjectFactory>();
    root.Add<AudioBGM, IAudioBGM>();
    root.Add<AudioVolumeController>();
}

// The Screen parameter makes the menu's and the modal's masks distinct types, so both sets fit
// into one container without replacing each other. The controller is also registered under the
// change interfaces of its own kind of screen, through which it learns when a change begins and
// ends.
template <class Screen>
void AddInputMask(Container& scene, Node& node) {
    scene.AddInstance<IInputMaskView<Screen>>(node.Add<InputMaskView<Screen>>());
    scene.Add<InputMaskPresenter<Screen>, IInputMaskPresenter<Screen>>();
    scene.Add<InputMaskController<Screen>, IInputMaskController<Screen>, IPreChange<Screen>, IPostChange<Screen>>();
}

void AddFrame(Container& scene) {
    World& world = scene.Get<World>();
    Node& frame = world.Instantiate("SceneFrame");
    scene.AddInstance<ISceneSlotSelector>(frame.Add<SceneSlotSelector>());
    // Fetched with Get, not Add, because the camera node of the layout already carries its
    // adjuster.
    scene.AddInstance(*frame.Require("Camera").Get<CameraAdjuster>());
    AddInputMask<IMenu>(scene, frame.Require("MenuMask"));
    AddInputMask<IModal>(scene, frame.Require("ModalMask"));

    auto& dimming = frame.Require("Dimming").Add<ModalMaskController>();
    scene.AddInstance(dimming);
    // The controller is made known to the world as well as to the container.
    world.Provide(dimming);
}

void AddStateMachines(Container& scene) {
    // One controller stands behind all five interfaces, so the menu and modal changes act on the
    // same flag as IBackKeyController::Enable.
    scene.Add<BackKeyController, IBackKeyController, IPreMenuChange, IPostMenuChange, IPreModalChange,
              IPostModalChange>();
    scene.Add<MenuStateChanger, IMenuStateChanger>();
    scene.Add<MenuStateRepository, IMenuStateRepository>();
    scene.Add<MenuStateMachine, IMenuStateMachine>();
    scene.Add<ModalStateChanger, IModalStateChanger>();
    scene.Add<ModalStateMachine, IModalStateMachine>();
}

} // namespace

void ConfigureApp(Container& root) {
    World& world = root.Get<World>();
    world.Provide(root.Get<ICrashReporter>());
    // Comes before AddStaticCanvas, which instantiates a layout and so needs the elements to be
    // registered.
    RegisterLayoutElements(world.layouts());

    root.Add<EngineLogger, ILogger>();
    // Crypt can be built from two strings or from Settings; the factory picks the second.
    root.AddFactory<Crypt>([](Container& scope) { return std::make_unique<Crypt>(scope.Get<Settings>()); });
    // A bad key must stop the start before anything reads the save.
    root.Get<Crypt>();
    AddStaticCanvas(root, world);
    root.Add<Transition, ITransition>();
    AddMusic(root);
}

void Configure(Container& scene) {
    ILog& log = scene.Get<FrameLoop>().log();
    log.Debug("CommonLifetimeScope Configure Start");
    AddFrame(scene);
    scene.Add<ViewLoader, IViewLoader>();
    scene.Add<Timer, ITimer>();
    scene.Add<ApplicationBackgroundObserver, IApplicationBackgroundObserver>();
    // A new player for each scene means that lastBgmName is empty again at its start, although the
    // music itself may still be playing.
    scene.Add<AudioPlayer, IAudioPlayer>();
    scene.Add<AudioSE, IAudioSE>();
    scene.Add<AudioVoice, IAudioVoice>();
    AddStateMachines(scene);
    log.Debug("CommonLifetimeScope Configure End");
}

void AddPuzzleTransition(Container& scene) {
    // The view is created at once, in the front canvas slot, and not when the transition is first
    // asked for.
    scene.AddInstance(
        scene.Get<IViewLoader>().Create<PuzzleTransitionView>("PuzzleTransition", SceneSlotIndex::FrontCanvas));
    scene.Add<PuzzleTransition, IPuzzleTransition>();
}

} // namespace Corvane::CommonLifetimeScope
