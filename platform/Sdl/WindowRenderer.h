#pragma once

#include "platform/Sdl/FramePlanner.h"

struct SDL_Window;

namespace Platform {

/// Shows frames in a window: in batches on the graphics card, or where there is none, drawn by the processor.
class WindowRenderer {
public:
    WindowRenderer(SDL_Window* window, const Engine::IAssets& assets, SdlFonts& fonts);
    ~WindowRenderer();

    /// Draws again only what changed since the last frame, where the card can keep a frame. Shows nothing while a page
    /// is on its way that nothing can stand in for; the next frame must try again.
    void Present(const Engine::DrawList& list);
    bool owesFrame() const { return m_OwesFrame; }
    /// The window has lost its picture: the next frame is drawn whole.
    void Forget();

    /// Makes ready what a screen is about to show.
    Engine::IPictures& pictures() { return m_Planner; }

    /// Makes the sprite the window's icon, once its page has been read on another thread.
    void SetIcon(const Engine::SpriteInfo& sprite);

private:
    class Card;

    bool PresentInSoftware(const Engine::DrawList& list);
    void ShowIconOnceRead();

    SDL_Window* m_Window;
    std::unique_ptr<Card> m_Card; // Before the planner, whose textures must go first.
    FramePlanner m_Planner;
    Bitmap m_Frame;
    bool m_OwesFrame = false;
    const Engine::SpriteInfo* m_Icon = nullptr;
    std::future<Bitmap> m_IconPage;
};

} // namespace Platform
