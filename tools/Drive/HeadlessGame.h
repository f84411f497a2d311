#pragma once

#include "app/Options.h"
#include "engine/Core/Container.h"
#include "platform/Headless/FakeDevice.h"
#include "platform/Headless/RecordingLog.h"
#include "platform/Headless/VirtualClock.h"
#include "platform/Local/Faults.h"

namespace Engine {
class IAssets;
class World;
struct DrawList;
} // namespace Engine

namespace Platform {
class SdlFonts;
} // namespace Platform

namespace Orlep {

class App;

/// In milliseconds.
struct FrameTime {
    double cpu = 0;    ///< Of the game's thread only: pages are decoded on others.
    double update = 0; ///< The part of `cpu` that ran the frame; the rest planned its drawing.
    double wall = 0;   ///< Without `hidden`.
    /// Waited on the wall clock where a window's frames would have gone on: by screens for their pictures, which a
    /// window's would have done hidden, between frames, and by frames for the back end's thread.
    double hidden = 0;
    int pageLoads = 0;   ///< Atlas pages that began to be read or decoded, on other threads.
    bool isWhole = true; ///< False when a window would not have shown the frame, for a page on its way.
};

struct DriveOptions : Options {
    int fps = 60;
    std::string overlay;
    /// How the player's files reach the disk: not flushed, each change made before the next line of the game runs;
    /// flushed in the same way; or as a window's do, flushed on a thread of their own, the back end's calls then made
    /// on its own thread as a window's are, the frame that calls it waiting for the answer. Unflushed, the back end's
    /// file is not synced either.
    enum class Writes { Unflushed, Flushed, Behind };
    Writes writes = Writes::Unflushed;

    /// Registers last in the root scope at every start, and so can replace any app-wide service once it has taken
    /// it back with Unregister.
    std::function<void(Engine::Container&)> amendServices;
    /// Given after each frame what a window of the usual size would spend on it, drawing aside: the update and, when
    /// something has changed, the draw list and its plan, which decodes the atlas pages that are new to it.
    std::function<void(const FrameTime&)> onFrameTimed;
    /// Called after each frame of a running game.
    std::function<void()> afterFrame;
};

/// The real game on a virtual device: no window, no sound, and time that passes only when told to. It starts when it
/// is first needed, so the options can be changed until then. The device, its clock and its faults outlast restarts;
/// references to the game's services and nodes do not.
class HeadlessGame {
public:
    static constexpr std::uint64_t DefaultSeed = 1;

    explicit HeadlessGame(DriveOptions options = {});
    virtual ~HeadlessGame();

    /// In the background only the clock moves. A game that quits by itself, or that a fault kills, is started again.
    void Frames(int count = 1);
    void PassSeconds(double seconds);

    /// Moves the wall clock, either way, and runs one frame.
    void JumpClock(Engine::TimeSpan span);

    void Background();
    void Foreground();
    void SetOnline(bool online);

    /// Quits, which saves. The next thing that needs the game starts it again.
    void Stop();
    void Restart();

    /// Restarts without a quit: nothing more reaches the disk.
    void Kill();

    /// Waits until the player's files hold every change that the game has asked for.
    void SettleFiles();

    /// The frame as the window would show it.
    void Shot(const std::string& pngFile);
    /// What the running game's frames are drawn from, for a renderer of one's own: valid until the game restarts.
    const Engine::IAssets& assets();
    Platform::SdlFonts& fonts();

    /// A service of the running scene or of the app.
    template <typename T>
    T& Get() {
        return scope().Get<T>();
    }
    Engine::Container& scope();
    Engine::World& world();
    std::string sceneName();

    DriveOptions& options() { return m_Options; }
    Platform::VirtualClock& clock();
    Platform::FakeDevice& device() { return m_Device; }
    Platform::Faults& faults() { return m_Faults; }
    Platform::RecordingLog& log() { return m_Log; }
    const std::string& dataFolder();

    /// How often the game has been started.
    int startCount() const { return m_StartCount; }

protected:
    /// The seed of this start: each start has another, or the ids drawn after a restart would be those drawn before.
    std::uint64_t seed();

private:
    struct Disk;
    struct Process;

    Disk& disk();
    App& app();
    void Start();
    void RunFrame();
    const Engine::DrawList& DrawFrame();
    void CheckStillFrame();
    /// False when the frame lacked a page, which it then waits for.
    bool PlanFrame();
    void EndProcess();
    void KeepBackendTime();

    DriveOptions m_Options;
    Platform::RecordingLog m_Log;
    Platform::VirtualClock m_Clock;
    /// The back end's own time in this world: the latest that the game's clock has shown. Time passes for it as the
    /// clock moves on, but a clock set back leaves it where it was, as a hosted back end's time goes on whatever a
    /// device's clock says. The machine's clock would make a run depend on the day that it is played.
    Platform::VirtualClock m_BackendClock;
    Platform::FakeDevice m_Device;
    Platform::Faults m_Faults;
    std::unique_ptr<Disk> m_Disk;
    std::unique_ptr<Process> m_Process;
    int m_StartCount = 0;
    std::int64_t m_FrameCount = 0;
};

} // namespace Orlep
