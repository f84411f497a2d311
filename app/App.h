#pragma once

#include "engine/Core/Container.h"
#include "engine/Core/FrameLoop.h"
#include "engine/Core/Random.h"
#include "engine/Scene/World.h"
#include "engine/Services/Application.h"
#include "engine/Services/IPictures.h"
#include "engine/Services/ISceneLoader.h"
#include "engine/Services/Mixer.h"
#include "engine/Services/Settings.h"
#include "engine/Services/SoundCatalog.h"
#include "engine/Services/SpriteCatalog.h"
#include "engine/Services/StringTables.h"
#include "platform/Local/FilePreferences.h"
#include "platform/Local/SystemClock.h"

namespace Engine {
class IClock;
class IDevice;
class IFonts;
} // namespace Engine

namespace Platform {
class Faults;
}

namespace Orlep {

struct Options;

/// The outside world, which is all that differs between a game in a window and one run from a script.
struct Host {
    Engine::ILog& log;
    Engine::IAssets& assets;
    Engine::IFileSystem& files;
    Engine::IClock& clock;
    /// The back end's own, which the game's clock does not move. Without one it is the machine's.
    const Engine::IClock* backendClock = nullptr;
    Engine::IDevice& device;
    Engine::ISecureRandom& secureRandom;
    Engine::IFonts& fonts;
    Platform::Faults& faults;
    Engine::ISoundOutput* sound = nullptr;
    /// Where screens have their pictures made ready. Without one, they are ready at once.
    Engine::IPictures* pictures = nullptr;
    std::string dataFolder;
    std::uint64_t seed = 0;
    /// Whether a frame that calls the back end waits for it, so that a seed replays a run. A window's frames go on,
    /// and hear the answer on the first frame after it has come.
    bool waitsForBackend = true;
    /// Whether the back end's file waits for the disk at each commit, as a hosted service's would.
    bool syncsBackend = true;
    /// Where set, a frame that waits for the back end has the call made on the back end's thread, as a window's is,
    /// and this is told how long the frame waited for it, on the wall clock: a window's frames would have gone on.
    std::function<void(std::chrono::nanoseconds)> onBackendWaited;

    /// Registers last in the root scope, and so can replace any service: Unregister it first.
    std::function<void(Engine::Container&)> amendServices;
};

/// One run of the game, from its start to its quit. It holds all that would otherwise be process-wide.
class App : public Engine::ISceneLoader {
public:
    /// Starts the first scene. Throws, with a message for the player, when the game cannot start.
    App(const Options& options, Host host);
    ~App() override;

    /// Input goes to the world before this; drawing comes after.
    void RunFrame(float seconds);

    void SetInBackground(bool inBackground);
    bool isInBackground() const { return m_Application.isPaused(); }

    bool wantsToQuit() const { return m_Application.isQuitRequested(); }

    /// Lets the game save, and waits for the disk to take what it wrote. An app that is dropped without this has been
    /// killed. False when the game stays open, since it could not save and shows why.
    bool Quit();

    const std::string& activeScene() const override { return m_SceneName; }
    Engine::Task<> Load(std::string name) override;

    Engine::World& world() { return m_World; }

    /// The running scene's scope, which also answers for the root's services.
    Engine::Container& scope() { return m_Scene ? *m_Scene : *m_Root; }

private:
    struct SceneRequest {
        std::string name;
        Engine::TaskSource<> loaded;
    };

    void Start(const Options& options);
    void RegisterEngine();
    void RegisterBackend(const std::string& path);
    void Tick();
    void OpenScene(std::string name);
    void CloseScene();
    void ShutDown();
    void SettleFiles() const;

    Host m_Host;
    Engine::ReadyPictures m_ReadyPictures;
    Engine::FrameLoop m_Loop;
    Engine::Random m_Random;
    Engine::Settings m_Settings;
    Engine::Application m_Application;
    Platform::FilePreferences m_Preferences;
    /// The back end's, which keeps to the system's time whatever the game's clock says.
    Platform::SystemClock m_SystemClock;
    Engine::StringTables m_Strings;
    Engine::SpriteCatalog m_Sprites;
    Engine::SoundCatalog m_Sounds;
    Engine::Mixer m_Mixer;
    Engine::World m_World;
    std::unique_ptr<Engine::Container> m_Root;
    std::unique_ptr<Engine::Container> m_Scene;
    std::string m_SceneName;
    std::optional<SceneRequest> m_NextScene;
};

} // namespace Orlep
