/*
 * Builds one run of the game out of the services its Host lends it, and drives it frame by frame.
 * The constructor fills the root container, starts it and opens the first scene, which gets a
 * container of its own. RunFrame posts the tick, lets the world advance, and only then carries out
 * a scene change that Load has left waiting. Teardown keeps a strict order, since tasks, nodes and
 * services refer to each other.
 */
#include "app/App.h"

#include "app/Options.h"
#include "backend/EmbeddedBackend.h"
#include "engine/Core/Format.h"
#include "engine/Core/Time.h"
#include "engine/Services/IAssets.h"
#include "engine/Services/IDevice.h"
#include "engine/Services/IFileSystem.h"
#include "engine/Services/IFonts.h"
#include "engine/Ui/Widgets.h"
#include "game/Scenes/Scenes.h"
#include "platform/Local/Faults.h"
#include "platform/Local/IAdDisplay.h"
#include "platform/Local/StandIns.h"

namespace Orlep {

using namespace Engine;

namespace {

constexpr const char* Version = "1.0.0";

// A parse error in the player's own file is rethrown with the file's name in front. The built-in
// settings go through the assets instead, and their errors pass unchanged.
Settings LoadSettings(const Host& host, const std::string& file) {
    if (file.empty()) return Settings(host.assets.ReadJson("config/settings.json"));
    try {
        return Settings(Json::Parse(host.files.Read(file)));
    } catch (const JsonError& error) {
        throw AssetError(Format("{0}: {1}", file, error.what()));
    }
}

} // namespace

// Members are built in the order the header declares them, whatever the order here. m_Host comes
// first, since host has been moved from and the others borrow from m_Host. What the Host refers to
// must outlive the App.
App::App(const Options& options, Host host)
    : m_Host(std::move(host)),
      m_Loop(m_Host.log),
      m_Random(m_Host.seed),
      m_Settings(LoadSettings(m_Host, options.settings)),
      m_Application({.version = Version, .dataFolder = m_Host.dataFolder, .developer = options.developer}),
      m_Preferences(m_Host.files, m_Host.dataFolder + "/preferences.json", m_Host.log),
      m_Strings(m_Host.assets, m_Preferences, m_Host.log, m_Host.device.systemLanguage()),
      m_Sprites(m_Host.assets),
      m_Sounds(m_Host.assets),
      m_Mixer(m_Loop, m_Host.sound),
      m_World(m_Loop, m_Host.assets, m_Sprites, m_Random.Fork()),
      m_Root(std::make_unique<Container>()) {
    // A constructor that throws gets no destructor call, so the guard does the teardown. Left to
    // the members' own order, the root's services would go before the world's nodes.
    ScopeGuard onFailure([this] { ShutDown(); });
    Start(options);
    onFailure.Dismiss();
}

App::~App() {
    ShutDown();
}

void App::Start(const Options& options) {
    if (!options.language.empty()) m_Strings.SelectLocale(options.language);
    m_World.Provide<IFonts>(m_Host.fonts);
    m_World.Provide<IStringTables>(m_Strings);
    // RegisterEngine makes the same choice, and the two must agree, or nodes and services would
    // use different pictures.
    m_World.Provide<IPictures>(m_Host.pictures ? *m_Host.pictures : m_ReadyPictures);
    RegisterWidgets(m_World.layouts());

    RegisterEngine();
    Platform::RegisterStandIns(*m_Root);
    RegisterBackend(options.backend.empty() ? m_Host.dataFolder + "/" + DefaultBackendFile : options.backend);
    RegisterApp(*m_Root);
    if (m_Host.amendServices) m_Host.amendServices(*m_Root);
    // Services are all registered by now, and the first scene needs the started root as its
    // parent.
    m_Root->Start();
    OpenScene(options.scene);
}

void App::RegisterEngine() {
    Container& root = *m_Root;
    root.AddInstance(m_Host.log);
    root.AddInstance(m_Host.assets);
    root.AddInstance(m_Host.files);
    root.AddInstance(m_Host.clock);
    root.AddInstance(m_Host.device);
    root.AddInstance(m_Host.secureRandom);
    root.AddInstance(m_Host.fonts);
    root.AddInstance<IPictures>(m_Host.pictures ? *m_Host.pictures : m_ReadyPictures);
    root.AddInstance(m_Host.faults);
    root.AddInstance(m_Loop);
    root.AddInstance(m_Random);
    root.AddInstance(m_Settings);
    root.AddInstance(m_Sprites);
    root.AddInstance(m_Sounds);
    root.AddInstance(m_World);
    root.AddInstance(m_World.input());
    root.AddInstance<Application, IApplication>(m_Application);
    root.AddInstance<IPreferences>(m_Preferences);
    root.AddInstance<IStringTables>(m_Strings);
    root.AddInstance<Mixer, IMixer>(m_Mixer);
    root.AddInstance<ISceneLoader>(*this);
}

void App::RegisterBackend(const std::string& path) {
    using Backend::EmbeddedBackend;
    const Backend::BackendFile file(path, m_Host.dataFolder, m_Host.files,
                                    m_Host.syncsBackend ? Backend::Database::Sync::EachCommit
                                                        : Backend::Database::Sync::Never);
    // A game without a connection cannot log in to the wrong file, and its later calls are refused one by one.
    if (m_Host.device.isInternetReachable()) file.CheckAtStart();
    // A window sets waitsForBackend to false and gets WhenReady, whatever the callback. The Host's
    // defaults, true and no callback, give InStep.
    const auto answers = !m_Host.waitsForBackend  ? EmbeddedBackend::Answers::WhenReady
                         : m_Host.onBackendWaited ? EmbeddedBackend::Answers::InStepOnItsThread
                                                  : EmbeddedBackend::Answers::InStep;
    const IClock* backendClock = m_Host.backendClock ? m_Host.backendClock : &m_SystemClock;
    // The factory keeps this and may point at m_SystemClock. That holds because an App can be
    // neither copied nor moved, and m_Root is dropped before the members it uses.
    m_Root->AddFactory<EmbeddedBackend, IBackend>([this, file, answers, backendClock](Container&) {
        return std::make_unique<EmbeddedBackend>(EmbeddedBackend::Deps{m_Loop, m_Host.clock, m_Host.secureRandom,
                                                                       m_Host.assets, *backendClock, answers,
                                                                       m_Host.onBackendWaited},
                                                 file);
    });
}

void App::RunFrame(float seconds) {
    // Entry points come first in a frame, before the waiting tasks and the nodes.
    m_Loop.Post([this] { Tick(); });
    m_World.Advance(seconds);

    // The request is taken out before the new scene starts, so a Load made during that start is
    // kept for the next frame. Those who wait for the load hear of it once the new scene is open.
    if (const std::optional<SceneRequest> request = std::exchange(m_NextScene, std::nullopt)) {
        CloseScene();
        OpenScene(request->name);
        request->loaded.SetResult();
    }
}

void App::Tick() {
    const bool backKey = m_World.input().WasPressed(Key::Escape);
    // Set before the root and the scene tick, so both see the key in the same frame. While an ad
    // covers the screen, the press is withheld from the game.
    m_Application.SetBackKeyPressed(backKey && !m_Root->Get<Platform::IAdDisplay>().coversScreen());
    m_Root->Tick();
    m_Scene->Tick();
}

// A game in the background may be ended without a word, so what it has written must be on the disk first.
void App::SetInBackground(bool inBackground) {
    if (inBackground) m_World.input().ReleaseAll();
    m_Mixer.SetSuspended(inBackground);
    m_Loop.Guard([&] { m_Application.SetPaused(inBackground); });
    // Comes after the pause is announced, so that whatever the game saves in answer to it is
    // waited for too.
    if (inBackground) SettleFiles();
}

bool App::Quit() {
    // Stays true if NotifyQuit throws and Guard holds the exception, so a failing handler does not
    // keep the game open.
    bool isClosing = true;
    m_Loop.Guard([&] { isClosing = m_Application.NotifyQuit(); });
    if (isClosing) SettleFiles();
    return isClosing;
}

void App::SettleFiles() const {
    m_Host.files.AwaitFence(m_Host.files.Fence());
}

Task<> App::Load(std::string name) {
    // Calls within one frame share a request, and the last name wins: Load("Game") and then
    // Load("Title") opens Title alone, and completes the task of both.
    if (!m_NextScene) m_NextScene.emplace();
    m_NextScene->name = std::move(name);
    return m_NextScene->loaded.task();
}

void App::OpenScene(std::string name) {
    // Named first, so that whatever asks for activeScene while the scene is starting gets the new
    // name.
    m_SceneName = std::move(name);
    m_Scene = StartScene(*m_Root, m_SceneName);
}

// Tasks go first and services last, so that nothing is ever resumed or destroyed after what it uses.
void App::CloseScene() {
    if (m_Scene) m_Scene->EndTasks();
    m_World.DestroyScene();
    // Until OpenScene fills it again, scope() answers with the root.
    m_Scene.reset();
}

// Runs after a failed start as well, when m_Scene may still be null. Both containers' tasks end
// before any node goes, and the world's remaining nodes go while the root's services still exist.
void App::ShutDown() {
    if (m_Scene) m_Scene->EndTasks();
    m_Root->EndTasks();
    m_World.root().DestroyChildren();
    CloseScene();
    m_Root.reset();
}

} // namespace Orlep
