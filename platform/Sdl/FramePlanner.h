#pragma once

#include "engine/Scene/DrawList.h"
#include "engine/Scene/Geometry.h"
#include "engine/Services/IPictures.h"
#include "platform/Sdl/AtlasPages.h"
#include "platform/Sdl/GlyphAtlas.h"
#include "platform/Sdl/WindowSize.h"

#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Platform {

/// A part of a picture, or plain colour, over a parallelogram of the target's pixels.
struct ScreenQuad {
    Picture* picture = nullptr;
    Engine::Rect source;
    Engine::Affine placement; ///< Takes (0, 0) and (1, 1) to where the source's top left and bottom right go.
    Engine::Color color;      ///< Premultiplied. With no alpha it adds light and covers nothing.
    PixelRect clip;
    int item = -1; ///< The draw list's item that the quad shows, or -1 for the fills behind them all.
};

/// What a frame does about a page that it lacks.
enum class MissingPages {
    /// Draws from another level of it while that one is on its way. Without any, the frame cannot be shown.
    StandIn,
    /// Waits for it: a screenshot shows every picture exactly.
    Wait,
};

/// What a frame that draws from a card may put there besides what it draws.
struct CardAllowance {
    /// In pixels, a texture made and a row copied each counting its pixels at `rates`, as the budget of the frame that
    /// then draws it counts them.
    std::size_t pixelsAFrame = 0;
    CardCosts rates;
    /// What drawing a screen's first frame whole costs against those pixels, at the window's size as it is then:
    /// nothing, unless given.
    std::function<std::size_t()> screenDrawing;
};

/// Turns a draw list into quads for a target of some size, in which the screen is centred with its proportions kept.
/// Both ways of drawing start from here, so a screenshot shows what the window does. It makes pictures ready for the
/// screens at the levels that the last target drew them at.
class FramePlanner : public Engine::IPictures {
public:
    FramePlanner(const Engine::IAssets& assets, SdlFonts& fonts, MissingPages missing,
                 std::size_t pageBytesKept = AtlasPages::DefaultBytesKept)
        : m_Pages(assets, pageBytesKept), m_Glyphs(fonts), m_Missing(missing) {}

    /// The quads, from back to front, cover the whole target. They are valid until the next call.
    const std::vector<ScreenQuad>& Plan(const Engine::DrawList& list, int width, int height);
    /// False when the last plan lacked a page that nothing could stand in for: its quads must not be drawn.
    bool isWhole() const { return m_IsWhole; }
    /// Whether the last plan drew a sprite from another level of its page than its own, which is held, on its way or
    /// wanted.
    bool standsIn() const { return m_StandsIn; }
    /// Whether one of those levels was coarser than the sprite's own, which is on its way or may yet come: a frame
    /// drawn again shows it sharper sooner or later, even if nothing else moves. A finer one draws it nearly as well as
    /// its own, which a screen that stands still need not wait for.
    bool standsInSofter() const { return m_StandsInSofter; }
    /// Pictures are drawn from their copies on a card from now on: a level that the card lacks all or part of is drawn
    /// from another of its page that the card holds whole, while there is one, and goes on the card meanwhile. A frame
    /// that would have to put more than the allowance on the card for the rest is not whole: it waits while they go
    /// there a part a frame, as a screen waits hidden for its pages.
    void DrawFromCard(CardAllowance allowance) {
        m_Card = std::move(allowance);
        m_Pages.GoToCard();
    }
    bool drawsFromCard() const { return m_Card.has_value(); }
    /// The pages that the last plan draws although the card lacks them: a quad that is drawn puts its page there whole.
    const std::vector<const Picture*>& offCard() const { return m_OffCard; }
    /// Waits until the pages that the last plan lacked have arrived.
    void AwaitMissing();
    /// The card has lost its copies of every picture, as when its device is reset: they go there again as they would
    /// have gone at first, and those whose pixels went once the card held them are made again.
    void LoseCard();

    void Prepare(std::span<const Engine::SpriteInfo* const> sprites) override;
    /// Once their pages have come, and where frames draw from a card, once what the card lacks of them fits in the
    /// allowance of the frame that first shows them: a screen that showed sooner would have its frames held, its moves
    /// frozen on the screen, while the rest went there. It waits hidden instead, while they go there a part a frame.
    bool AreReady(std::span<const Engine::SpriteInfo* const> sprites) override;
    /// At the coarsest level, where no level of a sprite's page is held or on its way, so that nothing finer is read
    /// than a screen that shows it then asks for.
    void PrepareAtAnySize(std::span<const Engine::SpriteInfo* const> sprites) override;
    bool AreReadyAtAnySize(std::span<const Engine::SpriteInfo* const> sprites) override;
    /// Whether a screen has found its pictures not ready since this was last asked: it waits for them, hidden.
    bool TakeIsAwaited() { return std::exchange(m_IsAwaited, false); }

    AtlasPages& pages() { return m_Pages; }
    const AtlasPages& pages() const { return m_Pages; }
    const GlyphAtlas& glyphs() const { return m_Glyphs; }

private:
    void AddFill(PixelRect area, Engine::Color color);
    void Add(const Engine::DrawItem& item, const Engine::QuadShape& shape);
    void Add(const Engine::DrawItem& item, const Engine::GlyphShape& shape);
    void FindPictures();
    /// Draws the quad from another level of its page than `level`: one that the card holds whole, where it draws from
    /// a card, or else, unless `level` is held itself, the nearest held.
    void StandIn(ScreenQuad& quad, const std::string& page, int level, bool isHeld);
    int LevelFor(const Engine::QuadShape& shape, const Engine::Affine& placement) const;
    /// Whether a frame that first draws the sprites, drawing the whole screen, puts on the card no more than its
    /// allowance pays for beside that drawing.
    bool FitOnCard(std::span<const Engine::SpriteInfo* const> sprites) const;
    /// What putting the rest of the picture on the card costs a frame's allowance.
    std::size_t CostOnCard(const Picture& picture) const {
        return CardBudget(m_Card->pixelsAFrame, m_Card->rates).CostOfPutting(picture);
    }
    /// The level that a screen waits for: the finest that the sprite has been drawn at on this target, or else the one
    /// at which it shows at its own size, but no finer than its page is drawn at. A sprite that is drawn finer than its
    /// page shows that level for a frame or two the first time, while its own is read.
    int LevelToShow(const Engine::SpriteInfo& sprite) const;
    ScreenQuad Begin(const Engine::DrawItem& item) const;
    PixelRect ToPixels(const Engine::Rect& area) const;

    AtlasPages m_Pages;
    GlyphAtlas m_Glyphs;
    MissingPages m_Missing;
    Engine::Affine m_ToTarget;
    /// Target pixels to a reference pixel, at the last plan: at first, a window of the usual size.
    float m_Scale = float(UsualWindowSize.width) / Engine::ScreenSize.x;
    bool m_IsWhole = true;
    bool m_StandsIn = false;
    bool m_StandsInSofter = false;
    /// The pages and levels that the last plan wanted although none finer than those held will come for them.
    std::vector<std::pair<const std::string*, int>> m_InVain;
    /// What a frame may put on the card, where it draws from one.
    std::optional<CardAllowance> m_Card;
    /// The pictures that the last plan draws although the card lacks them.
    std::vector<const Picture*> m_OffCard;
    /// The pictures of the last plan that was whole, in order of their addresses.
    std::vector<const Picture*> m_LastWholePictures;
    bool m_IsAwaited = false;
    const Engine::DrawItem* m_Items = nullptr; ///< Those of the list being planned.
    std::vector<ScreenQuad> m_Quads;
    /// The page and level that each quad of a sprite draws from, found once all are known.
    struct Picturing {
        std::size_t quad;
        const Engine::SpriteInfo* sprite;
        int level;
    };
    std::vector<Picturing> m_Pictures;
    /// The pages that the plan draws of which nothing is held or on its way, with the coarsest level that it draws each
    /// at.
    std::vector<std::pair<const std::string*, int>> m_Unasked;
    /// Whether the sprite's first quad lies where it lay in the last plan, as that of a sprite at rest does.
    bool IsStill(const Picturing& picturing);
    /// By sprite, the level that the last plan to draw it drew it at as it is, rather than from another level standing
    /// in, on a target of this scale: the finest, if it drew it at several. A screen that shows a sprite smaller than
    /// its own size, as the store's room, waits for the level that it draws rather than a finer one, which would be
    /// read only to lie undrawn, and one that a customer was drawn at for a while as it grew is not waited for ever
    /// after.
    struct Drawn {
        long plan;
        int level;
    };
    std::unordered_map<const Engine::SpriteInfo*, Drawn> m_DrawnLevels;
    /// By sprite, where the last plan to draw it put its first quad, and whether that was where the plan before put it.
    struct Placed {
        long plan;
        Engine::Affine placement;
        bool isStill;
    };
    std::unordered_map<const Engine::SpriteInfo*, Placed> m_Placements;
    long m_Plans = 0;
};

} // namespace Platform
