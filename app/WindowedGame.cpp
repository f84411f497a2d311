#include "app/WindowedGame.h"

#include "app/App.h"
#include "app/Options.h"
#include "engine/Scene/DrawList.h"
#include "engine/Services/FolderAssets.h"
#include "engine/Services/SpriteCatalog.h"
#include "platform/Local/ConsoleLog.h"
#include "platform/Local/DataFolder.h"
#include "platform/Local/Faults.h"
#include "platform/Local/LocalDevice.h"
#include "platform/Local/LocalFileSystem.h"
#include "platform/Local/QueuedFileSystem.h"
#include "platform/Local/SystemClock.h"
#include "platform/Local/SystemRandom.h"
#include "platform/Sdl/FramePacer.h"
#include "platform/Sdl/SdlEvents.h"
#include "platform/Sdl/SdlFonts.h"
#include "platform/Sdl/SdlSoundOutput.h"
#include "platform/Sdl/SdlWindow.h"
#include "platform/Sdl/WindowRenderer.h"

#include <malloc.h>
#include <optional>
#include <stop_token>
#include <thread>

namespace Orlep {

using namespace Engine;
using namespace Platform;

namespace {

constexpr int LargeBuffer = 1 << 20;
/// Free memory at the top of the heap that is kept rather than given back to the system: what a frame in play has the
/// stand-in for the card take to sort its quads (about 60 KiB for each change of picture, 3 to 4 MiB a frame), which it
/// frees as the next frame draws. Twice that kept stood in memory beside what the store's return took at once.
constexpr int KeptHeapTop = 4 << 20;
/// Memory freed in the heap since it last stood lowest, as the trees of a stage or a dialog go, beyond which it is
/// given back while the player plays: a frame takes and frees about half as much between its steps.
constexpr std::size_t FreedInPlay = 4 << 20;
/// Frames of play between two looks at the heap's free memory: a look walks every free piece of the heap under its
/// lock, about a twentieth of the game thread's time in play when taken every frame, and the trees of a stage or a
/// dialog take several frames to go.
constexpr int FramesBetweenHeapLooks = 8;
/// What is left of a frame's time before the next is due, which giving the heap back may take: 1 to 6 ms.
constexpr FramePacer::Clock::duration SpareTimeToGiveBack = std::chrono::milliseconds{8};
constexpr std::chrono::milliseconds StartingFrameGap{1};
/// A scene that draws nothing but its background is shown after this.
constexpr std::chrono::seconds LongestStart{1};

class WindowedGame {
public:
    explicit WindowedGame(const Options& options)
        : m_Log(options.verbose ? LogLevel::Debug : LogLevel::Warning),
          m_Assets(BakedFolder()),
          m_Window("Orlep", options.window),
          m_DataFolder(options.dataDir.empty() ? DataFolder::DefaultPath() : options.dataDir),
          m_Device(LoadDeviceId(m_Files, m_DataFolder.path(), m_SecureRandom), !options.offline, m_Log),
          m_Sound(m_Assets, m_Log),
          m_Renderer(m_Window.handle(), m_Assets, m_Fonts) {
        // The renderer takes longer to start than anything else before the first frame. Meanwhile the game is built
        // on another thread and takes its first steps there, until its first screen could be drawn whole: the pictures
        // that it asks for, and those of what comes into it as it opens, are read while the renderer goes on starting,
        // and each step's frame is planned, which asks for them at the sizes they are drawn at and lays out their text.
        // From then on, the game runs on this thread alone.
        m_Renderer.StartWhile([this, &options](const std::stop_token& started) {
            m_App.emplace(options, MakeHost(options));
            while (!started.stop_requested() && !CanDrawWhole()) {
                WaitForFrame();
                const auto now = FramePacer::Clock::now();
                Step(now, m_Pacer.BeginFrame(now));
            }
        });
        m_Events.emplace(m_Window, m_App->world().input());
    }

    void Play() {
        if (!ShowFrameDrawnAhead()) RunFrame();
        m_Renderer.SetIcon(m_App->world().sprites().Get("icon_large"));
        do {
            RunUntilQuit();
            m_Events->ForgetQuitRequest();
        } while (!m_App->Quit());
    }

private:
    void RunUntilQuit() {
        while (!m_Events->isQuitRequested() && !m_App->wantsToQuit()) {
            if (m_Events->isMinimized() != m_App->isInBackground()) m_App->SetInBackground(m_Events->isMinimized());
            if (m_App->isInBackground()) {
                m_Events->Wait();
            } else {
                RunFrame();
            }
        }
    }

private:
    Host MakeHost(const Options& options) {
        return {.log = m_Log,
                .assets = m_Assets,
                .files = m_Files,
                .clock = m_Clock,
                .device = m_Device,
                .secureRandom = m_SecureRandom,
                .fonts = m_Fonts,
                .faults = m_NoFaults,
                .sound = &m_Sound,
                .pictures = &m_Renderer.pictures(),
                .dataFolder = m_DataFolder.path(),
                .seed = options.seed.value_or(m_SecureRandom.NewGuid().low),
                .waitsForBackend = false};
    }

    void RunFrame() {
        WaitForFrame();
        const auto now = FramePacer::Clock::now();
        const float seconds = m_Pacer.BeginFrame(now);
        m_Events->Poll();
        if (m_Events->TakeInput()) m_Pacer.Wake(now);
        Step(now, seconds);
        // What the frame puts on the card beside what it draws waits for a frame with time for it, so that a long
        // present and a page's texture do not fall in the same frame.
        m_Renderer.SetFrameEnd(now + FramePacer::FrameTime);
        // A frame that draws nothing still puts pages on the card, where a hidden screen waits for them.
        if (!Draw(now)) m_Renderer.PutPagesOnCard();
        // Once the frame is shown, and only if neither input nor the game woke the window in it: a frame that answers
        // a touch or opens a screen does not wait for the heap. In play, only in the time left before the next frame.
        // The font files' pages go at rest only, since the texts of play find new glyphs in them.
        if (m_Pacer.isResting() && !m_WasResting) {
            GiveBackFreeHeap();
            m_Fonts.LetFilePagesGo();
        } else if (!m_Pacer.isResting()) {
            GiveBackHeapFreedInPlay();
        }
        m_WasResting = m_Pacer.isResting();
    }

    /// The game's part of a frame, after its input and before its drawing.
    void Step(FramePacer::Clock::time_point now, float seconds) {
        m_App->RunFrame(seconds);
        m_IsScreenWaiting = m_Renderer.TakeIsScreenWaiting();
        // A screen that waits hidden for its pictures, which go on the card a part a frame, shows sooner at the full
        // rate.
        if (m_App->world().loop().keepsFullRate() || m_IsScreenWaiting) m_Pacer.Hold(now);
        if (m_App->activeScene() != m_ShownScene) {
            m_ShownScene = m_App->activeScene();
            m_Pacer.Wake(now);
        }
    }

    /// Whether what the game shows now has been drawn whole, to be the first frame once the renderer has started.
    bool CanDrawWhole() {
        m_App->world().BuildDrawList(m_Frame);
        return !m_IsScreenWaiting && !m_Frame.items.empty() && m_Renderer.PlanAhead(m_Frame);
    }

    bool ShowFrameDrawnAhead() {
        if (!m_Renderer.PresentAhead(m_Frame)) return false;
        m_HasShownPicture = true;
        std::swap(m_Frame, m_ShownFrame);
        return true;
    }

    /// Whether the frame went to the renderer.
    bool Draw(FramePacer::Clock::time_point now) {
        const bool hasLostPicture = m_Events->TakeRedrawRequest();
        // As the window first shows, it loses the picture that the processor drew ahead, which the card still holds.
        // Drawn whole again, every page of it would go on the card in that frame. A card that has lost every texture
        // counts each picture as off the card again.
        if (m_Events->TakeCardLost()) m_Renderer.LoseCard();
        if (m_Events->TakeCardReset()) {
            m_Renderer.Forget();
        } else if (hasLostPicture) {
            m_Renderer.ShowAgain();
        }
        // Frames planned while the renderer started have taken the world's changes, but none of them was drawn.
        const bool mustRedraw =
            hasLostPicture || m_Renderer.owesFrame() || m_Renderer.owesSharperFrame() || !m_HasShownPicture;
        if (!mustRedraw && !m_App->world().hasChanged()) return false;
        m_App->world().BuildDrawList(m_Frame);
        if (!mustRedraw && m_Frame == m_ShownFrame) return false;
        // The window waits for the first screen rather than show its plain paper first, or what stands in front of a
        // screen that is still hidden while it waits for its pictures, such as a notice over an empty store.
        if (!m_HasShownPicture && (m_Frame.items.empty() || m_IsScreenWaiting) && now - m_Started < LongestStart)
            return false;
        m_Renderer.Present(m_Frame);
        m_HasShownPicture = m_HasShownPicture || !m_Renderer.owesFrame();
        std::swap(m_Frame, m_ShownFrame);
        return true;
    }

    /// The heap keeps what the trees of a stage or a dialog freed, in pieces between what is still in use, and never
    /// hands it back by itself: 14 MiB after a few stages. The player has stopped for a while, so what goes back now is
    /// not faulted in again at once; it takes a millisecond or two, after the first frame at rest.
    void GiveBackFreeHeap() {
        malloc_trim(KeptHeapTop);
        m_LeastFreeHeap = mallinfo2().fordblks;
        m_OwesHeapBack = false;
    }

    /// As a stage ends and the store comes back, the stage's trees go and the store's pages come in the same few
    /// seconds, and the pieces that the trees left stayed in the heap until the window rested, 10 s later: 6 to 9 MiB
    /// on top of the highest moment of play. They go back in the spare time of the first frame that has enough of it,
    /// once that much has been freed since the heap last stood lowest.
    void GiveBackHeapFreedInPlay() {
        if (!m_OwesHeapBack) {
            if (++m_FramesSinceHeapLook < FramesBetweenHeapLooks) return;
            m_FramesSinceHeapLook = 0;
            const std::size_t free = mallinfo2().fordblks;
            m_LeastFreeHeap = std::min(m_LeastFreeHeap, free);
            m_OwesHeapBack = free - m_LeastFreeHeap >= FreedInPlay;
        }
        if (!m_OwesHeapBack || m_Pacer.nextFrame() - FramePacer::Clock::now() < SpareTimeToGiveBack) return;
        GiveBackFreeHeap();
    }

    void WaitForFrame() {
        // Until the first screen shows, frames follow each other closely, since each step of a start takes a frame.
        if (!m_HasShownPicture) {
            std::this_thread::sleep_for(StartingFrameGap);
        } else if (m_Pacer.isResting()) {
            // At rest a touch does not wait for the next frame; at the full rate, frames keep their even pace.
            m_Events->WaitUntil(m_Pacer.nextFrame());
        } else {
            std::this_thread::sleep_until(m_Pacer.nextFrame());
        }
    }

    ConsoleLog m_Log;
    FolderAssets m_Assets;
    SdlWindow m_Window;
    LocalFileSystem m_Disk;
    /// The player's files are written on a thread of their own, so that no frame waits for the disk. The game is
    /// dropped first, and this then waits for them.
    QueuedFileSystem m_Files{m_Disk};
    SystemClock m_Clock;
    SystemRandom m_SecureRandom;
    Faults m_NoFaults;
    DataFolder m_DataFolder;
    LocalDevice m_Device;
    SdlSoundOutput m_Sound;
    SdlFonts m_Fonts;
    WindowRenderer m_Renderer;
    std::optional<App> m_App;
    std::optional<SdlEvents> m_Events;
    FramePacer m_Pacer;
    DrawList m_Frame;
    DrawList m_ShownFrame;
    std::string m_ShownScene;
    FramePacer::Clock::time_point m_Started = FramePacer::Clock::now();
    bool m_HasShownPicture = false;
    bool m_IsScreenWaiting = false;
    bool m_WasResting = false;
    /// The heap's free memory where it stood lowest since it was last given back.
    std::size_t m_LeastFreeHeap = 0;
    int m_FramesSinceHeapLook = 0;
    /// Whether that much has been freed, and goes back in the first frame with the time for it.
    bool m_OwesHeapBack = false;
};

} // namespace

void PlayInWindow(const Options& options) {
    // Atlas pages are decoded on other threads, and the memory of each would stay with that thread's heap. Buffers this
    // large go back to the system when they are freed instead.
    mallopt(M_MMAP_THRESHOLD, LargeBuffer);
    // Fixing that threshold also fixes the one below which the heap is trimmed, at 128 KiB. The stand-in for the
    // graphics card takes and frees 3 to 4 MiB of the heap in every frame that it shows, which would then go back to
    // the system and be faulted in again each time: most of the game thread's time at rest.
    mallopt(M_TRIM_THRESHOLD, KeptHeapTop);
    // One heap for every thread, whose free memory goes back as the window rests: with a heap for each thread, the
    // window kept about 10 MiB more after a few stages.
    mallopt(M_ARENA_MAX, 1);
    WindowedGame(options).Play();
}

} // namespace Orlep
