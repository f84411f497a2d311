#pragma once

#include "platform/Sdl/FramePacer.h"
#include "platform/Sdl/FramePlanner.h"

#include <chrono>
#include <functional>
#include <optional>
#include <stop_token>

struct SDL_Window;

namespace Platform {

/// Shows frames in a window: in batches on the graphics card, or where there is none, drawn by the processor.
class WindowRenderer {
public:
    /// What the stand-in for a card puts there in a millisecond, at the slowest, a texture made and a row copied each
    /// counting a pixel for each of theirs at `CardRates`: a texture made in memory that the system has not yet handed
    /// over takes longest, 5 to 10 ms for a page of 2 Mpx.
    static constexpr std::size_t PixelsOnCardAMillisecond = std::size_t{1} << 18;
    /// What a frame keeps of its time for the rest of it once it has put pages on the card, and for a slower moment.
    static constexpr auto FrameTimeKept = std::chrono::milliseconds{2};
    /// What the whole of a frame's time pays for, 3.8 Mpx: the most that any frame puts on the card, one held for its
    /// pages among them, which draws nothing.
    static constexpr std::size_t PixelsOnCardAFrame =
        std::size_t(
            std::chrono::duration_cast<std::chrono::microseconds>(FramePacer::FrameTime - FrameTimeKept).count()) *
        PixelsOnCardAMillisecond / 1000;

    /// What making a texture and copying rows into one each cost, against those pixels: the stand-in for a card takes
    /// 4.8 ms a Mpx to make a texture at the slowest, and 2.9 to copy rows, over the 90th percentiles of 4.2 and 2.5
    /// measured in the game's own frames. Charged alike, at 3.8, a frame that made a page's texture of 2 Mpx with the
    /// time left after its present, and copied its first rows, ran over by a millisecond.
    static constexpr CardCosts CardRates{.madeQuarters = 5, .copiedQuarters = 3};

    /// The pixels that the stand-in for a card puts there in that time.
    static constexpr std::size_t PixelsPaidFor(std::chrono::steady_clock::duration time) {
        const auto microseconds = std::chrono::duration_cast<std::chrono::microseconds>(time).count();
        return microseconds <= 0 ? 0 : std::size_t(microseconds) * PixelsOnCardAMillisecond / 1000;
    }
    /// What the stand-in for a card draws in a millisecond, at the slowest, each quad and copy counted by the pixels
    /// that it may touch, as `pixelsDrawn` counts them: a screen's first frame, drawn whole, draws 2 to 4 Mpx so, and
    /// takes 4 to 7 ms to draw and present.
    static constexpr std::size_t PixelsDrawnAMillisecond = std::size_t{1} << 19;
    /// What drawing that many pixels costs a frame: the pixels that the stand-in for a card puts there in that time.
    static constexpr std::size_t CostOfDrawing(std::size_t pixelsDrawn) {
        return pixelsDrawn * PixelsOnCardAMillisecond / PixelsDrawnAMillisecond;
    }

    /// Pictures can be made ready at once, and frames drawn once the card's renderer has started.
    WindowRenderer(SDL_Window* window, const Engine::IAssets& assets, SdlFonts& fonts);
    ~WindowRenderer();

    /// Starts the card's renderer, which takes longer than anything else before the first frame, while `work` runs
    /// on another thread, and waits for both. The work is told to stop once the renderer has started, and the window
    /// shows then. What it throws is thrown here.
    void StartWhile(const std::function<void(const std::stop_token& started)>& work);
    /// Whether pictures that were asked for are still on their way.
    bool isLoadingPictures() const { return m_Planner.pages().isLoading(); }
    /// Whether a screen has waited for its pictures since this was last asked, which it does hidden.
    bool TakeIsScreenWaiting() { return m_Planner.TakeIsAwaited(); }
    /// Plans a frame as it will be drawn, before the card's renderer has started: its pages are asked for at the levels
    /// that it draws them at, and its text is made ready. Once it can be drawn whole with nothing on its way, the
    /// processor draws it, and this says so.
    bool PlanAhead(const Engine::DrawList& list);
    /// Shows the frame that the processor drew ahead, if it can, and keeps it as the one that the next is drawn over:
    /// the card then takes only the pages of what changes, rather than every page of the first frame at once, which
    /// costs the stand-in for a card longer than the rest of the start. `list` is the one last planned ahead.
    bool PresentAhead(const Engine::DrawList& list);

    /// The frame that is to be drawn next should be over by then: what it puts on the card besides what it draws fits
    /// in the time left, the drawing's own counted first, and what does not waits for a frame with time for it, one
    /// held for it among them. Until said, a frame has time for all that its allowance pays for.
    void SetFrameEnd(std::chrono::steady_clock::time_point end) { m_FrameEnd = end; }
    /// What the time left to a frame is counted from: the steady clock, unless said otherwise, as by a test whose
    /// frames must have the same time left however long their drawing takes.
    void SetClock(std::function<std::chrono::steady_clock::time_point()> now) { m_Now = std::move(now); }

    /// Draws again only what changed since the last frame, where the card can keep a frame. Shows nothing while a page
    /// is on its way that nothing can stand in for; the next frame must try again.
    void Present(const Engine::DrawList& list);
    bool owesFrame() const { return m_OwesFrame; }
    /// The pixels that the last frame drew on the card, each quad and copy counted by those that it may touch: what
    /// the stand-in for a card spends its time on.
    std::size_t pixelsDrawn() const;
    /// What the last frame put on the card, as it drew and besides: each texture made and each row copied counting its
    /// pixels at `CardRates`, as the time that they take.
    std::size_t pixelsPutOnCard() const;
    /// For a frame that draws nothing: puts on the card what a frame may beside what it draws, so that the pages that a
    /// hidden screen waits for go there meanwhile.
    void PutPagesOnCard();
    /// Whether the last frame drew a sprite from a coarser level of its page while its own is on its way, on its way to
    /// the card, or wanted: drawn again, even unchanged, the sprite comes sharper.
    bool owesSharperFrame() const { return m_Planner.standsInSofter(); }
    /// The window has lost its picture, and the card its copy of the frame: the next frame is drawn whole.
    void Forget();
    /// The window has lost its picture, which the card still holds: the next frame shows it whole, drawn again only
    /// where it changed.
    void ShowAgain();
    /// The card has lost every texture, as when its device is reset: the pictures go there again within the frames'
    /// allowance, as they went at first, those whose pixels went once the card held them made again, and the next frame
    /// is drawn whole.
    void LoseCard();

    /// Makes ready what a screen is about to show.
    Engine::IPictures& pictures() { return m_Planner; }

    /// Makes the sprite the window's icon, once its page has been read on another thread.
    void SetIcon(const Engine::SpriteInfo& sprite);

private:
    class Card;

    void Start();
    /// Once a frame has shown: a page goes on the card a part a frame.
    void DrawFromCard();
    bool PresentInSoftware(const Engine::DrawList& list);
    void ShowIconOnceRead();

    SDL_Window* m_Window;
    /// The window's pixels as it opened, for the frames planned before anything draws in it.
    std::pair<int, int> m_OpeningSize;
    bool m_HasStarted = false;
    std::unique_ptr<Card> m_Card; // Before the planner, whose textures must go first.
    FramePlanner m_Planner;
    Bitmap m_Frame;
    bool m_HasDrawnAhead = false;
    bool m_OwesFrame = false;
    std::optional<std::chrono::steady_clock::time_point> m_FrameEnd;
    std::function<std::chrono::steady_clock::time_point()> m_Now = [] { return std::chrono::steady_clock::now(); };
    const Engine::SpriteInfo* m_Icon = nullptr;
    std::future<Bitmap> m_IconPage;
};

} // namespace Platform
