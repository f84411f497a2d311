#pragma once

#include "engine/Scene/DrawList.h"
#include "platform/Sdl/AtlasPages.h"
#include "platform/Sdl/GlyphAtlas.h"

namespace Platform {

/// A part of a picture, or plain colour, over a parallelogram of the target's pixels.
struct ScreenQuad {
    Picture* picture = nullptr;
    Engine::Rect source;
    Engine::Affine placement; ///< Takes (0, 0) and (1, 1) to where the source's top left and bottom right go.
    Engine::Color color;      ///< Premultiplied. With no alpha it adds light and covers nothing.
    PixelRect clip;
};

/// Turns a draw list into quads for a target of some size, in which the screen is centred with its proportions kept.
/// Both ways of drawing start from here, so a screenshot shows what the window does.
class FramePlanner {
public:
    FramePlanner(const Engine::IAssets& assets, SdlFonts& fonts) : m_Pages(assets), m_Glyphs(fonts) {}

    /// The quads, from back to front, cover the whole target. They are valid until the next call.
    const std::vector<ScreenQuad>& Plan(const Engine::DrawList& list, int width, int height);

    AtlasPages& pages() { return m_Pages; }

private:
    void AddFill(PixelRect area, Engine::Color color);
    void Add(const Engine::DrawItem& item, const Engine::QuadShape& shape);
    void Add(const Engine::DrawItem& item, const Engine::GlyphShape& shape);
    int LevelFor(const Engine::QuadShape& shape, const Engine::Affine& placement) const;
    ScreenQuad Begin(const Engine::DrawItem& item) const;
    PixelRect ToPixels(const Engine::Rect& area) const;

    AtlasPages m_Pages;
    GlyphAtlas m_Glyphs;
    Engine::Affine m_ToTarget;
    std::vector<ScreenQuad> m_Quads;
    /// The page and level that each quad of a sprite draws from, found once all are known.
    struct Picturing {
        std::size_t quad;
        const std::string* page;
        int level;
    };
    std::vector<Picturing> m_Pictures;
};

} // namespace Platform
