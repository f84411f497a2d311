#include "tools/Drive/HeadlessGame.h"

#include "app/App.h"
#include "backend/EmbeddedBackend.h"
#include "engine/Core/Format.h"
#include "engine/Scene/DrawList.h"
#include "engine/Services/FolderAssets.h"
#include "engine/Services/SpriteCatalog.h"
#include "platform/Headless/FaultyBackend.h"
#include "platform/Headless/FaultyFileSystem.h"
#include "platform/Headless/SeededSecureRandom.h"
#include "platform/Local/DataFolder.h"
#include "platform/Local/LocalDevice.h"
#include "platform/Local/LocalFileSystem.h"
#include "platform/Local/Network.h"
#include "platform/Local/QueuedFileSystem.h"
#include "platform/Local/TemporaryFolder.h"
#include "platform/Sdl/SdlFonts.h"
#include "platform/Sdl/ShotRenderer.h"
#include "platform/Sdl/WindowSize.h"

#include <chrono>
#include <thread>
#include <time.h>

namespace Orlep {

using namespace Engine;
using namespace Platform;

namespace {

constexpr std::chrono::seconds TimeToRestart{1};
/// How often a still frame is drawn to see that it is still: a window would not draw it again.
constexpr std::int64_t FramesBetweenStillChecks = 60;
constexpr std::string_view ClockPattern = "yyyy-MM-dd'T'HH:mm:ss.fff'Z'";

double Milliseconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return 1e3 * static_cast<double>(now.tv_sec) + 1e-6 * static_cast<double>(now.tv_nsec);
}

/// The game thread's CPU time and the wall clock, as a frame starts and as it ends. Reading the thread's clock is a
/// call into the system that counts tens of microseconds of its own time under load, so the wall clock is read first
/// at the start and last at the end: the thread's time then lies within the wall clock's.
FrameTime StartTimes() {
    const double wall = Milliseconds(CLOCK_MONOTONIC);
    return {.cpu = Milliseconds(CLOCK_THREAD_CPUTIME_ID), .wall = wall};
}

FrameTime EndTimes() {
    const double cpu = Milliseconds(CLOCK_THREAD_CPUTIME_ID);
    return {.cpu = cpu, .wall = Milliseconds(CLOCK_MONOTONIC)};
}

/// A killed game runs on to the end of its frame, and what it says then is not its fault.
class LogUntilKilled : public ILog {
public:
    LogUntilKilled(ILog& log, const FaultyFileSystem& files) : m_Log(log), m_Files(files) {}

    void Write(LogLevel level, std::string_view text) override {
        if (!m_Files.isKilled()) m_Log.Write(level, text);
    }
    bool debugEnabled() const override { return m_Log.debugEnabled(); }

private:
    ILog& m_Log;
    const FaultyFileSystem& m_Files;
};

/// On the virtual clock every picture is ready at once, so that a seed plays the same run on any machine. A game whose
/// frames are timed has its pages made away from its thread all the same, as a window would, and a screen that asks
/// for them waits until they have come, where a window's would wait hidden while its frames went on: that wait is
/// counted apart (`takeWait`), not in the frame.
class PicturesOnTime final : public IPictures {
public:
    explicit PicturesOnTime(std::optional<FramePlanner>& planner) : m_Planner(planner) {}

    void Prepare(std::span<const SpriteInfo* const> sprites) override {
        if (m_Planner) m_Planner->Prepare(sprites);
    }
    bool AreReady(std::span<const SpriteInfo* const> sprites) override {
        return Await([&] { return m_Planner->AreReady(sprites); });
    }
    void PrepareAtAnySize(std::span<const SpriteInfo* const> sprites) override {
        if (m_Planner) m_Planner->PrepareAtAnySize(sprites);
    }
    bool AreReadyAtAnySize(std::span<const SpriteInfo* const> sprites) override {
        return Await([&] { return m_Planner->AreReadyAtAnySize(sprites); });
    }

    /// The wall clock's milliseconds spent waiting since this was last asked.
    double TakeWait() { return std::exchange(m_Waited, 0); }

private:
    static constexpr std::chrono::microseconds PollGap{200};

    template <typename Ready>
    bool Await(Ready isReady) {
        if (!m_Planner) return true;
        const double start = Milliseconds(CLOCK_MONOTONIC);
        while (!isReady()) std::this_thread::sleep_for(PollGap);
        m_Waited += Milliseconds(CLOCK_MONOTONIC) - start;
        return true;
    }

    std::optional<FramePlanner>& m_Planner;
    double m_Waited = 0;
};

/// Adds each wait to `milliseconds`.
std::function<void(std::chrono::nanoseconds)> WaitedFor(double& milliseconds) {
    return [&milliseconds](std::chrono::nanoseconds waited) {
        milliseconds += std::chrono::duration<double, std::milli>(waited).count();
    };
}

void PutNetworkBeforeBackend(Container& root) {
    root.Unregister<IBackend>();
    root.AddFactory<FaultyBackend, IBackend>([](Container& scope) {
        return std::make_unique<FaultyBackend>(scope.Get<Backend::EmbeddedBackend>(), scope.Get<Network>());
    });
}

} // namespace

struct HeadlessGame::Disk {
    Disk(const std::string& path, DriveOptions::Writes writes)
        : temporary(path.empty() ? std::make_unique<TemporaryFolder>() : nullptr),
          folder(temporary ? temporary->path() : path),
          files(writes == DriveOptions::Writes::Unflushed ? LocalFileSystem::Flush::Never
                                                          : LocalFileSystem::Flush::ToDisk),
          queued(writes == DriveOptions::Writes::Behind ? std::make_unique<QueuedFileSystem>(files) : nullptr) {}

    std::string clockFile() const { return folder.path() + "/virtual-clock"; }

    /// The device's own files, its id and its clock, which no fault strikes. Where the player's are written as a
    /// window writes them, these are too: on a queue's thread, away from the frames.
    IFileSystem& deviceFiles() { return queued ? static_cast<IFileSystem&>(*queued) : files; }

    std::unique_ptr<TemporaryFolder> temporary;
    DataFolder folder;
    LocalFileSystem files;
    /// Dropped first, it waits for what it was asked to write.
    std::unique_ptr<QueuedFileSystem> queued;
};

/// What a restart throws away.
struct HeadlessGame::Process {
    Process(HeadlessGame& game, std::uint64_t seed)
        : assets(BakedFolder(), game.m_Options.overlay),
          faulty(game.disk().files, game.m_Faults),
          queued(game.m_Options.writes == DriveOptions::Writes::Behind ? std::make_unique<QueuedFileSystem>(faulty)
                                                                       : nullptr),
          log(game.m_Log, faulty),
          secureRandom(seed) {}

    /// The game's. A window's queue stands in front of the disk's faults, so that they strike on its thread, where the
    /// game hears of them a frame or more after it asked for the change.
    IFileSystem& files() { return queued ? static_cast<IFileSystem&>(*queued) : faulty; }

    FolderAssets assets;
    FaultyFileSystem faulty;
    std::unique_ptr<QueuedFileSystem> queued;
    LogUntilKilled log;
    SeededSecureRandom secureRandom;
    SdlFonts fonts;
    std::optional<ShotRenderer> renderer;
    std::optional<FramePlanner> planner;
    PicturesOnTime pictures{planner};
    /// The milliseconds that the running frame has waited for the back end's thread: before the game, which its calls
    /// reach until it has ended.
    double backendWait = 0;
    std::optional<App> app;
    std::optional<DrawList> lastDrawn;
};

HeadlessGame::HeadlessGame(DriveOptions options) : m_Options(std::move(options)) {}

HeadlessGame::~HeadlessGame() {
    try {
        Stop();
        // The clock's last write goes through the device's queue, which would drop a failure as it ends.
        SettleFiles();
        if (m_Disk)
            if (const std::optional<FileError> failure = m_Disk->deviceFiles().TakeFailure())
                m_Log.Warning(failure->what());
    } catch (const FileError& error) {
        m_Log.Warning(error.what());
    }
}

void HeadlessGame::Frames(int count) {
    for (int frame = 0; frame < count; ++frame) RunFrame();
}

void HeadlessGame::PassSeconds(double seconds) {
    Frames(static_cast<int>(std::ceil(seconds * m_Options.fps)));
}

void HeadlessGame::JumpClock(TimeSpan span) {
    // Time that passes before the start is part of a returning player's absence, so the game is not started first.
    clock().Advance(span);
    RunFrame();
}

void HeadlessGame::Background() {
    app().SetInBackground(true);
}

void HeadlessGame::Foreground() {
    app().SetInBackground(false);
}

void HeadlessGame::SetOnline(bool online) {
    m_Options.offline = !online;
    m_Device.online = online;
}

void HeadlessGame::Stop() {
    if (!m_Process) return;
    m_Process->app->Quit();
    EndProcess();
}

void HeadlessGame::Restart() {
    app();
    Stop();
    Start();
}

void HeadlessGame::Kill() {
    app();
    // A kill that a script asks for comes once the changes asked for before it have been made, as they are at once
    // without a queue. One that a fault makes may strike the queue's thread, and what it had not made yet is lost.
    if (!m_Process->faulty.isKilled()) SettleFiles();
    m_Process->faulty.SetKilled(true);
    EndProcess();
    Start();
}

void HeadlessGame::SettleFiles() {
    if (m_Process && m_Process->queued) m_Process->queued->AwaitFence(m_Process->queued->Fence());
    if (m_Disk && m_Disk->queued) m_Disk->queued->AwaitFence(m_Disk->queued->Fence());
}

void HeadlessGame::Shot(const std::string& pngFile) {
    const DrawList& frame = DrawFrame();
    if (!m_Process->renderer) m_Process->renderer.emplace(m_Process->assets, m_Process->fonts);
    const WindowSize size = m_Options.window.value_or(UsualWindowSize);
    m_Process->renderer->Save(frame, size.width, size.height, pngFile);
}

const IAssets& HeadlessGame::assets() {
    app();
    return m_Process->assets;
}

SdlFonts& HeadlessGame::fonts() {
    app();
    return m_Process->fonts;
}

Container& HeadlessGame::scope() {
    return app().scope();
}

World& HeadlessGame::world() {
    return app().world();
}

std::string HeadlessGame::sceneName() {
    return app().activeScene();
}

VirtualClock& HeadlessGame::clock() {
    disk();
    return m_Clock;
}

const std::string& HeadlessGame::dataFolder() {
    return disk().folder.path();
}

std::uint64_t HeadlessGame::seed() {
    return Random(m_Options.seed.value_or(DefaultSeed)).Next() ^ clock().UtcNow().sinceYearOne().count();
}

HeadlessGame::Disk& HeadlessGame::disk() {
    if (m_Disk) return *m_Disk;
    m_Disk = std::make_unique<Disk>(m_Options.dataDir, m_Options.writes);
    if (m_Disk->deviceFiles().Exists(m_Disk->clockFile())) {
        const std::string stored = m_Disk->deviceFiles().Read(m_Disk->clockFile());
        m_Clock.Set(UtcTime::Parse(Trim(stored), ClockPattern).value_or(m_Clock.UtcNow()));
    }
    return *m_Disk;
}

App& HeadlessGame::app() {
    if (!m_Process) Start();
    return *m_Process->app;
}

void HeadlessGame::Start() {
    if (m_StartCount == 0) m_BackendClock.Set(clock().UtcNow());
    KeepBackendTime();
    Random seeds(seed());
    auto process = std::make_unique<Process>(*this, seeds.Next());
    if (m_Options.onFrameTimed) process->planner.emplace(process->assets, process->fonts, MissingPages::StandIn);

    // The language option is a first choice: it must not undo the player's own at a restart.
    Options options = m_Options;
    if (m_StartCount++ > 0) options.language.clear();
    if (!options.language.empty()) m_Device.language = options.language;
    m_Device.online = !options.offline;
    m_Device.id = LoadDeviceId(disk().deviceFiles(), dataFolder(), process->secureRandom);
    // A window's back end waits for the device's id to be written, which goes through the player's queue there; here
    // it has a queue of its own, so the start waits for it, before any frame.
    if (disk().queued) disk().queued->AwaitFence(disk().queued->Fence());

    const auto amendServices = [this](Container& root) {
        PutNetworkBeforeBackend(root);
        if (m_Options.amendServices) m_Options.amendServices(root);
    };
    process->app.emplace(options, Host{.log = process->log,
                                       .assets = process->assets,
                                       .files = process->files(),
                                       .clock = m_Clock,
                                       .backendClock = &m_BackendClock,
                                       .device = m_Device,
                                       .secureRandom = process->secureRandom,
                                       .fonts = process->fonts,
                                       .faults = m_Faults,
                                       .pictures = &process->pictures,
                                       .dataFolder = dataFolder(),
                                       .seed = seeds.Next(),
                                       // Where the game's own files are not flushed, nothing would outlive a crash of
                                       // the system, and only the game is ever killed.
                                       .syncsBackend = m_Options.writes != DriveOptions::Writes::Unflushed,
                                       .onBackendWaited = m_Options.writes == DriveOptions::Writes::Behind
                                                              ? WaitedFor(process->backendWait)
                                                              : nullptr,
                                       .amendServices = amendServices});
    m_Process = std::move(process);
}

bool HeadlessGame::PlanFrame() {
    World& world = m_Process->app->world();
    if (m_Process->app->isInBackground() || !world.hasChanged()) return true;
    const DrawList& frame = DrawFrame();
    if (!m_Process->planner) m_Process->planner.emplace(m_Process->assets, m_Process->fonts, MissingPages::StandIn);
    const WindowSize size = m_Options.window.value_or(UsualWindowSize);
    FramePlanner& planner = *m_Process->planner;
    planner.Plan(frame, size.width, size.height);
    if (planner.isWhole()) return true;
    // As long as a window would have waited, without the frames that the virtual clock would let pass meanwhile.
    planner.AwaitMissing();
    return false;
}

/// Every draw list that the driver builds tells the world that it has been drawn, so the still-frame check compares
/// with the latest of them.
const DrawList& HeadlessGame::DrawFrame() {
    DrawList frame;
    world().BuildDrawList(frame);
    return *(m_Process->lastDrawn = std::move(frame));
}

/// A window draws nothing while the world says that nothing has changed, and lists again only the parts of the tree
/// that say they have, so both must be true.
void HeadlessGame::CheckStillFrame() {
    if (!m_Process || !m_Process->app) return;
    const std::optional<DrawList> before = std::move(m_Process->lastDrawn);
    const bool isStill = !world().hasChanged() && before;
    const DrawList& frame = DrawFrame();
    if (isStill && frame != *before)
        m_Log.Error("The frame changed, but nothing said so: a window would still show the one before");
    // Parts of the tree that say nothing has changed are listed as before, so they must look as they did.
    DrawList afresh;
    world().BuildDrawListAfresh(afresh);
    if (afresh != frame)
        m_Log.Error("A part of the frame changed, but nothing said so: a window would show it as it was");
}

void HeadlessGame::RunFrame() {
    App& game = app();
    const double seconds = 1.0 / m_Options.fps;
    m_Clock.Advance(FromSeconds(seconds));
    KeepBackendTime();
    m_Process->backendWait = 0;
    const FrameTime start = StartTimes();
    if (!game.isInBackground() && !m_Process->faulty.isKilled()) game.RunFrame(static_cast<float>(seconds));
    if (m_Options.onFrameTimed && !m_Process->faulty.isKilled()) {
        const double updated = Milliseconds(CLOCK_THREAD_CPUTIME_ID);
        const int loadsBefore = m_Process->planner ? m_Process->planner->pages().loadCount() : 0;
        const bool isWhole = PlanFrame();
        const FrameTime end = EndTimes();
        const double hidden = m_Process->pictures.TakeWait() + m_Process->backendWait;
        m_Options.onFrameTimed({.cpu = end.cpu - start.cpu,
                                .update = updated - start.cpu,
                                .wall = end.wall - start.wall - hidden,
                                .hidden = hidden,
                                .pageLoads = m_Process->planner->pages().loadCount() - loadsBefore,
                                .isWhole = isWhole});
    }
    if (++m_FrameCount % FramesBetweenStillChecks == 0) CheckStillFrame();
    if (m_Options.afterFrame && !m_Process->faulty.isKilled()) m_Options.afterFrame();

    if (m_Process->faulty.isKilled()) {
        Kill();
    } else if (game.wantsToQuit() && game.Quit()) {
        // As a window would, the game stays open when it cannot save, and shows why.
        EndProcess();
        Start();
    }
}

void HeadlessGame::KeepBackendTime() {
    if (m_Clock.UtcNow() > m_BackendClock.UtcNow()) m_BackendClock.Set(m_Clock.UtcNow());
}

void HeadlessGame::EndProcess() {
    m_Process.reset();
    m_Clock.Advance(TimeToRestart);
    if (const std::optional<FileError> failure = disk().deviceFiles().TakeFailure()) m_Log.Warning(failure->what());
    disk().deviceFiles().Write(disk().clockFile(), m_Clock.UtcNow().ToString(ClockPattern) + "\n");
}

} // namespace Orlep
