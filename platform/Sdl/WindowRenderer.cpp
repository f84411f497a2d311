#include "platform/Sdl/WindowRenderer.h"

#include "engine/Core/ScopeGuard.h"
#include "engine/Services/SpriteCatalog.h"
#include "platform/Sdl/CardTargets.h"
#include "platform/Sdl/FrameDamage.h"
#include "platform/Sdl/FrameOverlay.h"
#include "platform/Sdl/FrameUnderlay.h"
#include "platform/Sdl/QuadBatches.h"
#include "platform/Sdl/Rasteriser.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <future>
#include <stdexcept>

namespace Platform {

using namespace Engine;

namespace {

SDL_BlendMode PremultipliedBlending() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

/// The pixels that the time left to a frame that is to be over by `end` pays for: the whole of a frame's, until said.
std::size_t SparePixels(std::optional<std::chrono::steady_clock::time_point> end,
                        std::chrono::steady_clock::time_point now) {
    if (!end) return WindowRenderer::PixelsOnCardAFrame;
    return WindowRenderer::PixelsPaidFor(*end - WindowRenderer::FrameTimeKept - now);
}

SDL_Color ToBytes(Color color) {
    const auto byte = [](float channel) { return static_cast<Uint8>(RoundToInt(channel * 255)); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

/// The nearest odd 256th of a pixel, which is never a pixel's middle. The card keeps a corner to a 256th of a pixel,
/// and gives a pixel whose middle an edge goes through to one side of it, by a rule that counts the rows from the
/// bottom of the window but from the top of a target: a frame drawn straight to the window and the same frame drawn on
/// the canvas took different rows at edges on half pixels, as the soft top and bottom rows of a pill, which then
/// flickered between a frame drawn whole and the next drawn in part.
float OffMiddles(float at) {
    return (std::floor(at * 128) + 0.5f) / 128;
}

} // namespace

/// Neighbouring quads of one picture and one clip go to the card in a single call. The frame is kept on the card, and
/// only the areas that changed are drawn again before it is shown.
class WindowRenderer::Card {
public:
    /// Null if the window cannot have an accelerated renderer that blends premultiplied colour.
    static std::unique_ptr<Card> Open(SDL_Window* window) {
        auto card = std::make_unique<Card>();
        card->m_Renderer.reset(SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED));
        if (!card->m_Renderer || SDL_SetRenderDrawBlendMode(card->renderer(), PremultipliedBlending()) != 0)
            return nullptr;
        card->m_Targets = CardTargets(card->renderer());
        return card;
    }

    /// False when it could not. `sparePixels`: what the time left to the frame pays for, asked once the frame is
    /// planned, as it decides what goes on the card.
    bool Present(FramePlanner& planner, const DrawList& list, const std::function<std::size_t()>& sparePixels) {
        m_PixelsDrawn = 0;
        int width = 0, height = 0;
        if (SDL_GetRendererOutputSize(renderer(), &width, &height) != 0 || width <= 0 || height <= 0) return true;
        if (!KeepCanvas(width, height)) return PresentWhole(planner, list, width, height);

        const std::vector<ScreenQuad>& quads = planner.Plan(list, width, height);
        if (!planner.isWhole()) return false;
        const std::vector<PixelRect>& damaged = m_Underlay.Compare(m_Damage, list, quads, width, height);
        const std::vector<PixelRect>& areas = WithOwed(damaged);
        m_Overlay.Update(m_Damage, quads, areas, m_Underlay.heldItems(), width, height);
        // Planning a screen's first frame, its text laid out and its glyphs drawn, can take a millisecond or two.
        m_Budget.SetSpare(sparePixels());
        // The pages that the last whole frame drew, as one that the processor drew ahead while the card started, need
        // not be on the card for it to be whole: they go there as the frames after it draw them again. A frame that
        // would put more of them there than its time pays for beside its drawing, drawing much of the screen, waits
        // while they go there in frames held for them; an underlay or an overlay that would, waits for them while the
        // frame draws its areas without it.
        if (!FitsOnCard(planner, quads, areas, true)) {
            m_Underlay.Forget();
            m_Overlay.Forget();
            if (!FitsOnCard(planner, quads, areas, false)) {
                m_Owed = areas;
                return false;
            }
        }
        m_Owed.clear();
        const bool mustShow = std::exchange(m_MustShow, false);
        if (areas.empty() && !mustShow) return true;
        DrawFrame(quads, areas);
        SDL_RenderPresent(renderer());
        return true;
    }

    /// Shows a frame that the processor has drawn from these quads, and keeps it as the one that the next is drawn
    /// over. False when it is not the size of the window's picture.
    bool PresentDrawn(const Bitmap& frame, const DrawList& list, const std::vector<ScreenQuad>& quads) {
        int width = 0, height = 0;
        if (SDL_GetRendererOutputSize(renderer(), &width, &height) != 0 || width != frame.width ||
            height != frame.height || !KeepCanvas(width, height) ||
            SDL_UpdateTexture(m_Canvas.get(), nullptr, frame.pixels.data(), frame.pitch()) != 0)
            return false;
        m_Damage.Compare(list, quads, width, height);
        m_Owed.clear();
        m_Underlay.Forget();
        m_Overlay.Forget();
        m_IsCanvasStale = false;
        SDL_RenderSetClipRect(renderer(), nullptr);
        SDL_RenderCopy(renderer(), m_Canvas.get(), nullptr, nullptr);
        SDL_RenderPresent(renderer());
        return true;
    }

    /// Spends what is left of the frame's allowance on the card's copies of pages that have come, the one asked for
    /// last first: a texture or some rows of one a frame. A screen that waits hidden for its pages would otherwise make
    /// every copy in its first frame, and one that draws a page at a new level, all of that level at once. A frame held
    /// for its pages has for them what `sparePixels` says is left of its time, as another: the work done in it before
    /// has spent the rest.
    void PutOnCard(FramePlanner& planner, std::size_t sparePixels) {
        const auto make = [this](Picture& picture) { MakeTexture(picture); };
        m_Budget.SetSpare(sparePixels);
        bool isSpent = false;
        while (Picture* page = planner.pages().NextOffCard())
            if ((isSpent = !m_Budget.PutOnCard(*page, make, &Fill))) break;
        // The pages of glyphs that a frame held for its pages lacked, which go there only as they are drawn otherwise.
        for (Picture* page : std::exchange(m_GlyphsLacked, {}))
            if (!isSpent && !page->isOnCard() && !CanTakeClearTexture(*page, m_ClearSpare))
                isSpent = !m_Budget.PutOnCard(*page, [this](Picture& picture) { MakeGlyphsTexture(picture); }, &Fill);
        // Then, once the page of glyphs being filled nears its end, the next one: its texture cleared ahead, the frame
        // that starts the page puts on the card only the rows of its first glyphs, where it made and filled the whole
        // of it, two megapixels at once. Made sooner, it took 4 MiB for as long as the page being filled lasted.
        if (!isSpent && m_ClearSpare.bitmap.width > 0 && !m_ClearSpare.isOnCard() &&
            (m_ClearSpare.texture || planner.glyphs().startsPageSoon()))
            m_Budget.PutOnCard(m_ClearSpare, make,
                               [this](Picture& picture, int first, int end) { Clear(picture, first, end); });
        m_PutOnCard = m_Budget.spent();
        m_Budget.BeginFrame();
    }

    /// What the last frame put on the card, drawing and besides, each texture made and each row copied counting its
    /// pixels at `CardRates`.
    std::size_t pixelsPutOnCard() const { return m_PutOnCard; }

    /// What the last frame drew, each quad and copy counted by the pixels that it may touch.
    std::size_t pixelsDrawn() const { return m_PixelsDrawn; }

    /// The next frame is drawn whole.
    void Forget() {
        m_Owed.clear();
        m_Damage.Forget();
        m_Underlay.Forget();
        m_Overlay.Forget();
    }

    /// The next frame is shown whole, though nothing changed: the canvas keeps it.
    void ShowAgain() { m_MustShow = true; }

    /// Every texture is gone: the canvas and the layers are made again, and the next frame is drawn whole.
    void LoseTextures() {
        m_Canvas.reset();
        m_CanvasSize = {};
        m_UnderlayTexture.reset();
        m_OverlayTexture.reset();
        m_ClearSpare.LoseTexture();
        Forget();
    }

private:
    using Texture = std::unique_ptr<SDL_Texture, decltype(&SDL_DestroyTexture)>;

    /// Whether the canvas that keeps the frame is ready at this size. It is made again when the window's size changes.
    bool KeepCanvas(int width, int height) {
        if (m_CanvasSize == std::pair(width, height)) return m_Canvas != nullptr;
        m_CanvasSize = {width, height};
        m_Canvas.reset(
            SDL_CreateTexture(renderer(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height));
        if (m_Canvas) {
            SDL_SetTextureBlendMode(m_Canvas.get(), SDL_BLENDMODE_NONE);
            SDL_SetTextureScaleMode(m_Canvas.get(), SDL_ScaleModeNearest);
        }
        m_Damage.Forget();
        return m_Canvas != nullptr;
    }

    /// A target the size of the window, or null if the card cannot make one.
    SDL_Texture* KeepTarget(Texture& texture, std::pair<int, int>& size, int width, int height,
                            SDL_BlendMode blending) {
        if (!texture || size != std::pair(width, height)) {
            size = {width, height};
            texture.reset(
                SDL_CreateTexture(renderer(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height));
            if (!texture) return nullptr;
            SDL_SetTextureBlendMode(texture.get(), blending);
            SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeNearest);
        }
        return texture.get();
    }

    /// Draws the layers that are drawn afresh, and then the areas of the frame over them, on the canvas or, drawn
    /// whole, straight on the window; while `m_IsCounting`, only counts the pixels that it would draw.
    void DrawFrame(const std::vector<ScreenQuad>& quads, const std::vector<PixelRect>& areas) {
        const auto [width, height] = m_CanvasSize;
        KeepUnderlay(quads, width, height);
        KeepOverlay(quads, width, height);
        const PixelRect target{0, 0, width, height};
        if (areas.size() == 1 && areas.front() == target) {
            // Drawn whole, the frame goes straight to the window, rather than to the canvas to be copied there whole.
            if (!m_IsCounting) m_Targets.Switch(nullptr);
            DrawOverUnderlay(quads, target);
            if (!m_IsCounting) m_IsCanvasStale = true;
            return;
        }
        if (!m_IsCounting) m_Targets.Switch(m_Canvas.get());
        if (m_IsCanvasStale) {
            DrawOverUnderlay(quads, target);
        } else {
            for (const PixelRect& area : areas) DrawOverUnderlay(quads, area);
        }
        if (!m_IsCounting) {
            m_IsCanvasStale = false;
            m_Targets.Switch(nullptr);
            SDL_RenderSetClipRect(renderer(), nullptr);
            m_Targets.Drawing(m_Canvas.get());
            SDL_RenderCopy(renderer(), m_Canvas.get(), nullptr, nullptr);
        }
        m_PixelsDrawn += std::size_t(AreaOf(target));
    }

    /// The pixels that drawing the frame would draw, as `DrawFrame` counts them.
    std::size_t PixelsToDraw(const std::vector<ScreenQuad>& quads, const std::vector<PixelRect>& areas) {
        const std::size_t drawn = std::exchange(m_PixelsDrawn, 0);
        m_IsCounting = true;
        DrawFrame(quads, areas);
        m_IsCounting = false;
        return std::exchange(m_PixelsDrawn, drawn);
    }

    /// Makes the overlay's target while one is kept, and draws on it what it holds, over nothing; lets it go while none
    /// is.
    void KeepOverlay(const std::vector<ScreenQuad>& quads, int width, int height) {
        if (!m_Overlay.isKept()) {
            if (!m_IsCounting) m_OverlayTexture.reset();
            return;
        }
        if (!m_Overlay.mustDraw()) return;
        if (!m_IsCounting) {
            SDL_Texture* target = KeepTarget(m_OverlayTexture, m_OverlaySize, width, height, PremultipliedBlending());
            if (!target) return m_Overlay.Forget();
            m_Targets.Switch(target);
            SDL_RenderSetClipRect(renderer(), nullptr);
            SDL_SetRenderDrawColor(renderer(), 0, 0, 0, 0);
            SDL_RenderClear(renderer());
        }
        Draw(quads, m_Damage.quadBounds(), {0, 0, width, height}, m_Overlay.firstQuad(), quads.size(), Quads::Held);
    }

    /// Makes the underlay's target while one is kept, and draws on it what it is to hold; lets it go while none is.
    void KeepUnderlay(const std::vector<ScreenQuad>& quads, int width, int height) {
        if (!m_Underlay.isKept()) {
            if (!m_IsCounting) m_UnderlayTexture.reset();
            return;
        }
        if (!m_Underlay.mustDraw() && m_Underlay.redrawn().empty()) return;
        if (!m_IsCounting) {
            SDL_Texture* target = KeepTarget(m_UnderlayTexture, m_UnderlaySize, width, height, SDL_BLENDMODE_NONE);
            if (!target) return m_Underlay.Forget();
            m_Targets.Switch(target);
        }
        for (const PixelRect& area : m_Underlay.redrawn())
            Draw(quads, m_Damage.quadBounds(), area, 0, m_Underlay.firstAbove());
        if (m_Underlay.mustDraw())
            Draw(quads, m_Damage.quadBounds(), {0, 0, width, height}, m_Underlay.firstToDraw(),
                 m_Underlay.firstAbove());
    }

    /// The area of the frame: a copy of the underlay, where one is kept, and the quads above it. Where the overlay is
    /// used, a copy of it takes the place of the quads that it holds, and of all beneath it within its cover, and every
    /// quad is drawn again where what moves crosses it.
    void DrawOverUnderlay(const std::vector<ScreenQuad>& quads, const PixelRect& area) {
        if (!m_Overlay.isUsed()) return DrawBeneath(quads, area, quads.size());
        m_Beneath.clear();
        if (IsEmpty(Intersection(area, m_Overlay.cover()))) {
            m_Beneath.push_back(area);
        } else {
            AddDifference(area, m_Overlay.cover(), m_Beneath);
        }
        for (const PixelRect& part : m_Beneath) DrawBeneath(quads, part, m_Overlay.firstQuad());
        for (const PixelRect& part : m_Overlay.parts()) Copy(m_OverlayTexture.get(), Intersection(area, part));
        Draw(quads, m_Damage.quadBounds(), area, m_Overlay.firstQuad(), quads.size(), Quads::NotHeld);
        for (const PixelRect& crossing : m_Overlay.crossings()) {
            const PixelRect part = Intersection(crossing, area);
            if (!IsEmpty(part)) DrawBeneath(quads, part, quads.size());
        }
    }

    /// The area of the frame over a copy of the underlay, where one is kept, up to the quad at `end`.
    void DrawBeneath(const std::vector<ScreenQuad>& quads, const PixelRect& area, std::size_t end) {
        if (m_Underlay.isKept()) Copy(m_UnderlayTexture.get(), area);
        Draw(quads, m_Damage.quadBounds(), area, m_Underlay.firstAbove(), end);
    }

    /// The area of a target of the window's size, drawn onto the same area of the one drawn on.
    void Copy(SDL_Texture* texture, const PixelRect& area) {
        if (IsEmpty(area)) return;
        m_PixelsDrawn += std::size_t(AreaOf(area));
        if (m_IsCounting) return;
        const SDL_Rect rect{area.x, area.y, area.width, area.height};
        SDL_RenderSetClipRect(renderer(), nullptr);
        m_Targets.Drawing(texture);
        SDL_RenderCopy(renderer(), texture, &rect, &rect);
    }

    /// The areas that the damage found, and those of a frame that waited for its pages: what the window shows differs
    /// from the frame in both.
    const std::vector<PixelRect>& WithOwed(const std::vector<PixelRect>& damaged) {
        if (m_Owed.empty()) return damaged;
        m_WithOwed.Clear({0, 0, m_CanvasSize.first, m_CanvasSize.second});
        for (const std::vector<PixelRect>* areas : {&std::as_const(m_Owed), &damaged})
            for (const PixelRect& area : *areas) m_WithOwed.Add(area);
        return m_WithOwed.areas();
    }

    /// Whether what drawing the frame would put on the card fits in what its time pays for beside the drawing itself:
    /// each page that the card lacks of the quads that reach into the areas, and with `withLayers`, of those that an
    /// underlay or overlay drawn afresh holds. The drawing comes first, every pixel that the frame draws, the layers'
    /// among them, at the rate at which the card draws them: a frame drawn whole takes milliseconds to draw and present
    /// after its pages have gone there, more than the time that a frame keeps.
    bool FitsOnCard(const FramePlanner& planner, const std::vector<ScreenQuad>& quads,
                    const std::vector<PixelRect>& areas, bool withLayers) {
        m_Lacked.clear();
        m_GlyphsLacked.clear();
        if (!planner.drawsFromCard()) return true;
        const std::vector<const Picture*>& offCard = planner.offCard();
        const std::vector<PixelRect>& bounds = m_Damage.quadBounds();
        const auto reaches = [&](std::size_t index, const std::vector<PixelRect>& into) {
            return std::ranges::any_of(into, [&](const PixelRect& area) {
                return !IsEmpty(Intersection(Intersection(bounds[index], quads[index].clip), area));
            });
        };
        const auto isDrawn = [&](std::size_t index) {
            if (withLayers && m_Underlay.mustDraw() && index >= m_Underlay.firstToDraw() &&
                index < m_Underlay.firstAbove())
                return true;
            if (withLayers && index < m_Underlay.firstAbove() && reaches(index, m_Underlay.redrawn())) return true;
            if (withLayers && m_Overlay.mustDraw() && index >= m_Overlay.firstQuad() && m_Overlay.holds(quads[index]))
                return true;
            return reaches(index, areas);
        };
        std::size_t cost = 0;
        for (std::size_t index = 0; index < quads.size(); ++index) {
            Picture* picture = quads[index].picture;
            if (!picture || picture->isOnCard() || std::ranges::find(m_Lacked, picture) != m_Lacked.end() ||
                std::ranges::find(m_GlyphsLacked, picture) != m_GlyphsLacked.end() || !isDrawn(index))
                continue;
            // A page of glyphs, which is not among the pages: one that has no texture and cannot take the one cleared
            // ahead, as the first, is made and filled whole as the frame draws it. One that has a texture, or takes
            // that one, puts there only the rows of its new glyphs: they count, but hold the frame only beside what
            // it lacks.
            const bool isGlyphs = std::ranges::find(offCard, picture) == offCard.end();
            if (isGlyphs) m_GlyphsLacked.push_back(picture);
            if (isGlyphs && (picture->texture || CanTakeClearTexture(*picture, m_ClearSpare))) {
                cost += m_Budget.CostOfCopying(StaleRowsOf(*picture));
                continue;
            }
            m_Lacked.push_back(picture);
            cost += m_Budget.CostOfPutting(*picture);
        }
        return m_Lacked.empty() || m_Budget.Affords(CostOfDrawing(PixelsToDraw(quads, areas)) + cost);
    }

    /// The pixels of the rows that the card's copy of the picture lacks.
    static std::size_t StaleRowsOf(const Picture& picture) {
        if (!picture.isTextureStale) return 0;
        const int first = std::clamp(picture.firstStaleRow, 0, picture.bitmap.height);
        return std::size_t(std::max(picture.bitmap.width, 0)) *
               std::size_t(std::clamp(picture.endOfStaleRows, first, picture.bitmap.height) - first);
    }

    /// Without a canvas, every frame is drawn whole.
    bool PresentWhole(FramePlanner& planner, const DrawList& list, int width, int height) {
        const std::vector<ScreenQuad>& quads = planner.Plan(list, width, height);
        if (!planner.isWhole()) return false;
        m_WholeBounds.clear();
        for (const ScreenQuad& quad : quads) m_WholeBounds.push_back(BoundsOf(quad));
        Draw(quads, m_WholeBounds, {0, 0, width, height}, 0, quads.size());
        SDL_RenderPresent(renderer());
        return true;
    }

    /// Which of the quads to draw: those that the overlay holds, or those that it does not.
    enum class Quads { All, Held, NotHeld };

    /// The quads from `first` to `end` that reach into the area, each clipped to it. `bounds` holds, for each quad,
    /// what it may touch.
    void Draw(const std::vector<ScreenQuad>& quads, const std::vector<PixelRect>& bounds, const PixelRect& area,
              std::size_t first, std::size_t end, Quads which = Quads::All) {
        m_Batches.Clear();
        for (std::size_t index = first; index < end; ++index) {
            if (which != Quads::All && m_Overlay.holds(quads[index]) != (which == Quads::Held)) continue;
            const PixelRect clip = Intersection(quads[index].clip, area);
            const PixelRect touched = Intersection(bounds[index], clip);
            if (IsEmpty(touched)) continue;
            m_PixelsDrawn += std::size_t(AreaOf(touched));
            if (!m_IsCounting) m_Batches.Add(static_cast<std::uint32_t>(index), quads[index].picture, clip, touched);
        }
        for (const QuadBatches::Batch& batch : m_Batches.batches()) {
            for (const std::uint32_t quad : batch.quads) Append(quads[quad]);
            Flush(quads[batch.quads.front()].picture, batch.clip);
        }
    }

    SDL_Renderer* renderer() const { return m_Renderer.get(); }

    void Append(const ScreenQuad& quad) {
        const Bitmap* bitmap = quad.picture ? &quad.picture->bitmap : nullptr;
        const Vec2 texel = bitmap ? Vec2{1 / float(bitmap->width), 1 / float(bitmap->height)} : Vec2{};
        const int first = static_cast<int>(m_Vertices.size());
        for (const Vec2 corner : {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}}) {
            const Vec2 at = quad.placement.Apply(corner);
            const Vec2 source = (quad.source.min() + quad.source.size() * corner) * texel;
            m_Vertices.push_back(
                {{OffMiddles(at.x), OffMiddles(at.y)}, ToBytes(quad.color), {Clamp01(source.x), Clamp01(source.y)}});
        }
        for (const int corner : {0, 1, 2, 0, 2, 3}) m_Indices.push_back(first + corner);
    }

    void Flush(Picture* picture, const PixelRect& area) {
        const SDL_Rect clip{area.x, area.y, area.width, area.height};
        if (!SDL_RectEmpty(&clip)) {
            SDL_RenderSetClipRect(renderer(), &clip);
            SDL_Texture* texture = picture ? TextureOf(*picture) : nullptr;
            m_Targets.Drawing(texture);
            SDL_RenderGeometry(renderer(), texture, m_Vertices.data(), static_cast<int>(m_Vertices.size()),
                               m_Indices.data(), static_cast<int>(m_Indices.size()));
        }
        m_Vertices.clear();
        m_Indices.clear();
    }

    SDL_Texture* TextureOf(Picture& picture) {
        const Bitmap& bitmap = picture.bitmap;
        if (!picture.texture && !TakeClearTexture(picture, m_ClearSpare)) {
            MakeTexture(picture);
            m_Budget.Spend(m_Budget.CostOfMaking(std::size_t(bitmap.width) * std::size_t(bitmap.height)));
        }
        KeepClearSpareFor(picture);
        if (std::exchange(picture.isTextureStale, false)) {
            // A page of glyphs changes a few rows at a time, and copying the whole of it took milliseconds a frame.
            const int first = std::clamp(picture.firstStaleRow, 0, bitmap.height);
            const int end = std::clamp(picture.endOfStaleRows, first, bitmap.height);
            Fill(picture, first, end);
            m_Budget.Spend(m_Budget.CostOfCopying(std::size_t(end - first) * std::size_t(bitmap.width)));
            picture.PutOnCard();
        }
        return picture.texture.get();
    }

    /// Pages of glyphs are all of a size: once the first has a texture, the card readies one of that size for the next.
    void KeepClearSpareFor(const Picture& picture) {
        if (!picture.isClear || m_ClearSpare.bitmap.width != 0) return;
        m_ClearSpare.bitmap.width = picture.bitmap.width;
        m_ClearSpare.bitmap.height = picture.bitmap.height;
    }

    /// The texture of a page of glyphs: the one cleared ahead where it can take it.
    void MakeGlyphsTexture(Picture& picture) {
        if (!TakeClearTexture(picture, m_ClearSpare)) MakeTexture(picture);
        KeepClearSpareFor(picture);
    }

    /// A texture that lacks every row of the picture.
    void MakeTexture(Picture& picture) {
        const Bitmap& bitmap = picture.bitmap;
        SDL_Texture* texture = SDL_CreateTexture(renderer(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                                 bitmap.width, bitmap.height);
        if (!texture) throw std::runtime_error(std::string("A picture cannot be shown: ") + SDL_GetError());
        picture.texture.reset(texture, &SDL_DestroyTexture);
        SDL_SetTextureBlendMode(texture, PremultipliedBlending());
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
        picture.MarkStale(0, bitmap.height);
    }

    /// Rows that go to the card at once. The stand-in for the graphics card copies each update through a buffer of its
    /// size that it keeps for a second after: a whole page of 5 to 8 MiB put there at once, as the store's return does
    /// several, held as much again beside the page for that second.
    static constexpr int RowsAtOnce = 64;

    /// Clears the rows from `first` up to `end` of the picture's texture.
    void Clear(Picture& picture, int first, int end) {
        const int width = picture.bitmap.width;
        m_Clear.resize(std::size_t(width) * RowsAtOnce);
        for (int row = first; row < end; row += RowsAtOnce) {
            const SDL_Rect rows{0, row, width, std::min(RowsAtOnce, end - row)};
            SDL_UpdateTexture(picture.texture.get(), &rows, m_Clear.data(), width * int(sizeof(std::uint32_t)));
        }
    }

    /// Copies the rows from `first` up to `end` to the picture's texture.
    static void Fill(Picture& picture, int first, int end) {
        const Bitmap& bitmap = picture.bitmap;
        if (bitmap.pixels.empty()) return;
        for (int row = first; row < end; row += RowsAtOnce) {
            const SDL_Rect rows{0, row, bitmap.width, std::min(RowsAtOnce, end - row)};
            SDL_UpdateTexture(picture.texture.get(), &rows, bitmap.row(row), bitmap.pitch());
        }
    }

    std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> m_Renderer{nullptr, &SDL_DestroyRenderer};
    CardTargets m_Targets;
    std::vector<SDL_Vertex> m_Vertices;
    std::vector<int> m_Indices;
    Texture m_Canvas{nullptr, &SDL_DestroyTexture};
    std::pair<int, int> m_CanvasSize;
    FrameDamage m_Damage;
    FrameUnderlay m_Underlay;
    QuadBatches m_Batches;
    Texture m_UnderlayTexture{nullptr, &SDL_DestroyTexture};
    std::pair<int, int> m_UnderlaySize;
    FrameOverlay m_Overlay;
    Texture m_OverlayTexture{nullptr, &SDL_DestroyTexture};
    std::pair<int, int> m_OverlaySize;
    std::vector<PixelRect> m_Beneath;
    /// Whether the last frame went straight to the window, and the canvas holds one before it.
    bool m_IsCanvasStale = false;
    /// Whether the frame's drawing only counts the pixels that it would draw.
    bool m_IsCounting = false;
    /// Whether the window has lost its picture since the last frame shown.
    bool m_MustShow = false;
    /// The areas of a frame that waited for its pages, which the window does not show yet.
    std::vector<PixelRect> m_Owed;
    PixelAreas m_WithOwed{FrameDamage::MostAreas};
    std::vector<const Picture*> m_Lacked;
    /// Those of them that are pages of glyphs, until the frame's end.
    std::vector<Picture*> m_GlyphsLacked;
    /// What this frame has put on the card, and may yet.
    CardBudget m_Budget{PixelsOnCardAFrame, CardRates};
    /// A texture the size of a page of glyphs, cleared ahead for the next one as the page being filled nears its end,
    /// once the first has been made; its bitmap has that size and no pixels.
    Picture m_ClearSpare{.keepsPixels = false};
    std::vector<std::uint32_t> m_Clear;
    std::vector<PixelRect> m_WholeBounds;
    std::size_t m_PixelsDrawn = 0;
    std::size_t m_PutOnCard = 0;
};

WindowRenderer::WindowRenderer(SDL_Window* window, const IAssets& assets, SdlFonts& fonts)
    : m_Window(window), m_Planner(assets, fonts, MissingPages::StandIn) {
    SDL_GetWindowSizeInPixels(window, &m_OpeningSize.first, &m_OpeningSize.second);
}

WindowRenderer::~WindowRenderer() = default;

void WindowRenderer::StartWhile(const std::function<void(const std::stop_token& started)>& work) {
    std::stop_source started;
    std::future<void> worked = std::async(std::launch::async, [&work, token = started.get_token()] {
        // SDL keeps its errors per thread, and frees them itself only on threads that it started.
        const ScopeGuard cleanUp([] { SDL_TLSCleanup(); });
        work(token);
    });
    Start();
    started.request_stop();
    worked.get();
}

void WindowRenderer::Start() {
    if (std::exchange(m_HasStarted, true)) return;
    // The card's renderer may replace the window with one that suits it. Shown before, the first window would take a
    // close that is never answered, since it is gone.
    m_Card = Card::Open(m_Window);
    SDL_ShowWindow(m_Window);
}

bool WindowRenderer::PlanAhead(const DrawList& list) {
    const auto [width, height] = m_OpeningSize;
    if (width <= 0 || height <= 0) return false;
    const std::vector<ScreenQuad>& quads = m_Planner.Plan(list, width, height);
    m_HasDrawnAhead = m_Planner.isWhole() && !m_Planner.pages().isLoading();
    if (!m_HasDrawnAhead) return false;
    m_Frame = Bitmap(width, height);
    for (const ScreenQuad& quad : quads) Rasterise(quad, m_Frame);
    return true;
}

bool WindowRenderer::PresentAhead(const DrawList& list) {
    Start();
    if (!std::exchange(m_HasDrawnAhead, false) || !m_Card) return false;
    // Planned again for the quads that the next frame is compared with: its pages and its text are all there.
    const std::vector<ScreenQuad>& quads = m_Planner.Plan(list, m_Frame.width, m_Frame.height);
    const bool isShown = m_Planner.isWhole() && m_Card->PresentDrawn(m_Frame, list, quads);
    m_Frame = Bitmap();
    if (isShown) DrawFromCard();
    return isShown;
}

void WindowRenderer::Present(const DrawList& list) {
    Start();
    ShowIconOnceRead();
    m_OwesFrame = !(m_Card ? m_Card->Present(m_Planner, list, [this] { return SparePixels(m_FrameEnd, m_Now()); })
                           : PresentInSoftware(list));
    if (!m_Card) return;
    // A frame held for its pages shows nothing, and its screen stands still until they are there: it puts on the card
    // what the time left to it pays for. The whole of a frame's, whatever the work before it took, ran the frame over
    // its time by as much again.
    m_Card->PutOnCard(m_Planner, SparePixels(m_FrameEnd, m_Now()));
    if (!m_OwesFrame) DrawFromCard();
}

std::size_t WindowRenderer::pixelsDrawn() const {
    return m_Card ? m_Card->pixelsDrawn() : 0;
}

std::size_t WindowRenderer::pixelsPutOnCard() const {
    return m_Card ? m_Card->pixelsPutOnCard() : 0;
}

void WindowRenderer::PutPagesOnCard() {
    // Before the first frame shows, the pages of the frames ahead go there as they are drawn.
    if (!m_Card || !m_Planner.drawsFromCard()) return;
    m_Planner.pages().FrameDrawsNothing();
    m_Card->PutOnCard(m_Planner, SparePixels(m_FrameEnd, m_Now()));
}

void WindowRenderer::DrawFromCard() {
    // Until the first frame shows, nothing is frozen by a frame held for its pages, and the first frame comes sooner
    // with all of them put on the card at once than with them spread over frames held one after another.
    if (m_Card)
        m_Planner.DrawFromCard(
            {.pixelsAFrame = PixelsOnCardAFrame, .rates = CardRates, .screenDrawing = [window = m_Window] {
                 int width = 0, height = 0;
                 SDL_GetWindowSizeInPixels(window, &width, &height);
                 return CostOfDrawing(std::size_t(std::max(width, 0)) * std::size_t(std::max(height, 0)));
             }});
}

void WindowRenderer::Forget() {
    if (m_Card) m_Card->Forget();
}

void WindowRenderer::ShowAgain() {
    if (m_Card) m_Card->ShowAgain();
}

void WindowRenderer::LoseCard() {
    if (!m_Card) return;
    m_Planner.LoseCard();
    m_Card->LoseTextures();
}

void WindowRenderer::SetIcon(const SpriteInfo& sprite) {
    // Half size is plenty for an icon, and is what a window of the usual size holds already.
    m_Icon = &sprite;
    m_IconPage = m_Planner.pages().ReadElsewhere(sprite.page, 1);
}

void WindowRenderer::ShowIconOnceRead() {
    if (!m_IconPage.valid() || m_IconPage.wait_for(std::chrono::seconds{0}) != std::future_status::ready) return;
    Bitmap page = m_IconPage.get();
    const SpriteInfo& sprite = *m_Icon;
    const auto half = [](float pixels) { return RoundToInt(pixels) / 2; };
    SDL_Surface* icon =
        SDL_CreateRGBSurfaceWithFormatFrom(page.row(half(sprite.rect.y)) + half(sprite.rect.x), half(sprite.rect.width),
                                           half(sprite.rect.height), 32, page.pitch(), SDL_PIXELFORMAT_ARGB8888);
    SDL_SetWindowIcon(m_Window, icon);
    SDL_FreeSurface(icon);
}

bool WindowRenderer::PresentInSoftware(const DrawList& list) {
    SDL_Surface* surface = SDL_GetWindowSurface(m_Window);
    if (!surface) throw std::runtime_error(std::string("The window cannot be drawn on: ") + SDL_GetError());

    if (m_Frame.width != surface->w || m_Frame.height != surface->h) m_Frame = Bitmap(surface->w, surface->h);
    const std::vector<ScreenQuad>& quads = m_Planner.Plan(list, m_Frame.width, m_Frame.height);
    if (!m_Planner.isWhole()) return false;
    for (const ScreenQuad& quad : quads) Rasterise(quad, m_Frame);
    SDL_ConvertPixels(m_Frame.width, m_Frame.height, SDL_PIXELFORMAT_RGB888, m_Frame.pixels.data(), m_Frame.pitch(),
                      surface->format->format, surface->pixels, surface->pitch);
    SDL_UpdateWindowSurface(m_Window);
    return true;
}

} // namespace Platform
