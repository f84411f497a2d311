#include "platform/Sdl/FramePlanner.h"

#include "engine/Scene/Node.h"
#include "engine/Services/SpriteCatalog.h"

namespace Platform {

using namespace Engine;

namespace {

constexpr Color Surround = Color::FromRgb(0x21140C);
constexpr float GlyphSizesPerOctave = 4;
constexpr int LargestGlyph = 400;

Color Premultiplied(Color color, Blend blend) {
    const float alpha = Clamp01(color.a);
    return {Clamp01(color.r) * alpha, Clamp01(color.g) * alpha, Clamp01(color.b) * alpha,
            blend == Blend::Add ? 0 : alpha};
}

/// Takes the unit square, with y down, to a rectangle with y up.
Affine Spanning(const Rect& area) {
    return {area.width, 0, 0, -area.height, area.x, area.y + area.height};
}

bool IsUnscaled(const Affine& transform) {
    constexpr float Tolerance = 0.002f;
    return std::abs(transform.a - 1) < Tolerance && std::abs(transform.d - 1) < Tolerance;
}

} // namespace

const std::vector<ScreenQuad>& FramePlanner::Plan(const DrawList& list, int width, int height) {
    m_Quads.clear();
    ++m_Plans;
    m_Pages.BeginFrame();
    m_Glyphs.BeginFrame();

    const Vec2 target{float(width), float(height)};
    const float scale = std::min(target.x / ScreenSize.x, target.y / ScreenSize.y);
    const Vec2 margin = (target - ScreenSize * scale) / 2;
    m_ToTarget = {scale, 0, 0, -scale, std::floor(margin.x), target.y - std::floor(margin.y)};
    if (scale != m_Scale) m_DrawnLevels.clear(), m_Placements.clear();
    m_Scale = scale;

    const PixelRect whole{0, 0, width, height}, screen = ToPixels({0, 0, ScreenSize.x, ScreenSize.y});
    if (screen != whole) AddFill(whole, Surround);
    AddFill(screen, list.background.WithAlpha(1));
    m_Pictures.clear();
    m_Items = list.items.data();
    for (const DrawItem& item : list.items) std::visit([&](const auto& shape) { Add(item, shape); }, item.shape);

    FindPictures();
    return m_Quads;
}

void FramePlanner::FindPictures() {
    // A page of which nothing is held or on its way is read at the coarsest level that the frame draws it at, and at
    // that one only: a frame may draw its sprites at several sizes at once, as the store that comes back from a stage
    // draws its customers, each popping into view past its size, and every level was read, a whole page of 8 MiB among
    // them that then lay undrawn. Its finer levels are wanted from then on, as those of any page held.
    if (m_Missing == MissingPages::StandIn) {
        m_Unasked.clear();
        for (const auto& [quad, sprite, level] : m_Pictures) {
            if (m_Pages.IsAsked(sprite->page)) continue;
            const auto same = std::ranges::find(m_Unasked, sprite->page, [](const auto& page) { return *page.first; });
            if (same == m_Unasked.end()) {
                m_Unasked.emplace_back(&sprite->page, level);
            } else {
                same->second = std::max(same->second, level);
            }
        }
        for (const auto& [page, level] : m_Unasked) m_Pages.Prepare(*page, level);
    }
    // The pages that the frame lacks are made side by side.
    m_InVain.clear();
    for (std::size_t first = 0, end = 0; first < m_Pictures.size(); first = end) {
        const auto& [quad, sprite, level] = m_Pictures[first];
        // A run of quads of one page at one level, which stands still if any sprite among them does.
        bool isStill = false;
        const auto isInRun = [&](const Picturing& next) {
            return next.sprite->page == sprite->page && next.level == level;
        };
        while (end < m_Pictures.size() && isInRun(m_Pictures[end])) isStill = IsStill(m_Pictures[end++]) || isStill;
        if (m_Missing == MissingPages::Wait) {
            m_Pages.Prepare(sprite->page, level);
        } else if (!m_Pages.Want(sprite->page, level, isStill)) {
            m_InVain.emplace_back(&sprite->page, level);
        }
    }
    m_IsWhole = true;
    m_StandsIn = false;
    m_StandsInSofter = false;
    m_OffCard.clear();
    for (const auto& [index, sprite, level] : m_Pictures) {
        const std::string* page = &sprite->page;
        ScreenQuad& quad = m_Quads[index];
        // Only a level that the sprite is drawn at as it is counts: one that it wanted for a moment, while another
        // stood in, is not what a screen that shows it again waits for.
        quad.picture = m_Missing == MissingPages::Wait ? &m_Pages.Await(*page, level) : m_Pages.Held(*page, level);
        if (quad.picture) {
            const auto [drawn, isNew] = m_DrawnLevels.try_emplace(sprite, Drawn{m_Plans, level});
            if (!isNew)
                drawn->second = {m_Plans, drawn->second.plan == m_Plans ? std::min(drawn->second.level, level) : level};
            // A level that has just come goes on the card a part a frame, and one there already draws meanwhile.
            if (m_Card && !quad.picture->isOnCard()) StandIn(quad, *page, level, true);
        } else {
            // Another level of the page, for a frame or two: a little soft or sharp, but never a hole.
            StandIn(quad, *page, level, false);
        }
        if (m_Card && quad.picture && !quad.picture->isOnCard() &&
            std::ranges::find(m_OffCard, quad.picture) == m_OffCard.end())
            m_OffCard.push_back(quad.picture);
    }
    // Pages that nothing on the card stands in for, as those of a screen that has just opened, go there in the frames
    // before it shows, rather than all in its first. Those that the last whole frame drew too, as one that the
    // processor drew before the card had started, go there only as far as the frame draws them again.
    if (m_Card && m_IsWhole) {
        std::size_t cost = 0;
        for (const Picture* picture : m_OffCard)
            if (!std::ranges::binary_search(m_LastWholePictures, picture)) cost += CostOnCard(*picture);
        m_IsWhole = cost <= m_Card->pixelsAFrame;
    }
    if (m_IsWhole) {
        m_LastWholePictures.clear();
        for (const ScreenQuad& quad : m_Quads)
            if (quad.picture) m_LastWholePictures.push_back(quad.picture);
        std::ranges::sort(m_LastWholePictures);
    }
}

bool FramePlanner::IsStill(const Picturing& picturing) {
    const Affine& placement = m_Quads[picturing.quad].placement;
    const auto [placed, isNew] = m_Placements.try_emplace(picturing.sprite, Placed{m_Plans, placement, false});
    if (isNew || placed->second.plan == m_Plans) return placed->second.isStill;
    placed->second = {m_Plans, placement, placed->second.plan + 1 == m_Plans && placed->second.placement == placement};
    return placed->second.isStill;
}

void FramePlanner::StandIn(ScreenQuad& quad, const std::string& page, int level, bool isHeld) {
    // One that the card holds whole first, since one that it lacks would go on the card in this frame, and whole.
    auto [standIn, itsLevel] = m_Card ? m_Pages.NearestOnCard(page, level) : std::pair<Picture*, int>{};
    if (!standIn && isHeld) return;
    if (!standIn) std::tie(standIn, itsLevel) = m_Pages.Nearest(page, level);
    quad.picture = standIn;
    m_IsWhole = m_IsWhole && standIn;
    m_StandsIn = true;
    // A level that will not come, for want of room, is not waited for: a screen at rest drawn again for it would only
    // draw it as it is, five times a second.
    const auto isInVain = [&](const auto& wanted) { return *wanted.first == page && wanted.second == level; };
    m_StandsInSofter = m_StandsInSofter || (itsLevel > level && std::ranges::none_of(m_InVain, isInVain));
    const float scale = std::exp2(float(level - itsLevel));
    quad.source = Rect::FromCorners(quad.source.min() * scale, quad.source.max() * scale);
}

void FramePlanner::LoseCard() {
    m_Pages.LoseCard();
    m_Glyphs.LoseCard();
    // None of the last whole frame's pages is on the card: the next frame counts them all.
    m_LastWholePictures.clear();
}

void FramePlanner::AwaitMissing() {
    for (const auto& [index, sprite, level] : m_Pictures)
        if (!m_Quads[index].picture) m_Pages.Await(sprite->page, level);
}

int FramePlanner::LevelToShow(const SpriteInfo& sprite) const {
    if (const auto drawn = m_DrawnLevels.find(&sprite); drawn != m_DrawnLevels.end()) return drawn->second.level;
    // A sprite not yet drawn, such as a customer's next frame, is most often drawn as its page is: a finer level read
    // for it would mostly lie undrawn, and the store asks for several whole pages so as it comes back from a stage.
    const int finest = FinestLevelOf(sprite, m_Scale);
    return std::max(finest, m_Pages.FinestDrawnLevel(sprite.page).value_or(finest));
}

void FramePlanner::Prepare(std::span<const SpriteInfo* const> sprites) {
    for (const SpriteInfo* sprite : sprites) m_Pages.Prepare(sprite->page, LevelToShow(*sprite));
}

// A screen asks until its pages are ready, which keeps them from being let go meanwhile, and makes one that was let go
// all the same come again rather than keep the screen waiting for ever.
bool FramePlanner::AreReady(std::span<const SpriteInfo* const> sprites) {
    Prepare(sprites);
    const bool areReady = std::ranges::all_of(sprites,
                                              [this](const SpriteInfo* sprite) {
                                                  return m_Pages.IsReady(sprite->page, LevelToShow(*sprite));
                                              }) &&
                          FitOnCard(sprites);
    m_IsAwaited = m_IsAwaited || !areReady;
    return areReady;
}

void FramePlanner::PrepareAtAnySize(std::span<const SpriteInfo* const> sprites) {
    for (const SpriteInfo* sprite : sprites) m_Pages.PrepareAnyLevel(sprite->page);
}

bool FramePlanner::AreReadyAtAnySize(std::span<const SpriteInfo* const> sprites) {
    PrepareAtAnySize(sprites);
    const bool areReady = std::ranges::all_of(
        sprites, [this](const SpriteInfo* sprite) { return m_Pages.IsReady(sprite->page, CoarsestLevel); });
    m_IsAwaited = m_IsAwaited || !areReady;
    return areReady;
}

bool FramePlanner::FitOnCard(std::span<const SpriteInfo* const> sprites) const {
    if (!m_Card) return true;
    std::vector<const Picture*> lacked;
    std::size_t cost = 0;
    for (const SpriteInfo* sprite : sprites) {
        // As the frame plans it: a level that the card lacks, where it holds none of the page to stand in, goes there
        // in that frame unless the last whole frame drew it too.
        const Picture* picture = m_Pages.LackedOnCard(sprite->page, LevelToShow(*sprite));
        if (!picture || std::ranges::binary_search(m_LastWholePictures, picture) ||
            std::ranges::find(lacked, picture) != lacked.end())
            continue;
        lacked.push_back(picture);
        cost += CostOnCard(*picture);
    }
    // The frame that shows the screen draws all of it, and its budget charges that drawing first, as it does any
    // frame's: a screen whose pages fitted the allowance alone stopped waiting, and its first frame was held. One that
    // lacks nothing shows even where that drawing alone takes more than the allowance.
    return lacked.empty() || cost + (m_Card->screenDrawing ? m_Card->screenDrawing() : 0) <= m_Card->pixelsAFrame;
}

void FramePlanner::AddFill(PixelRect area, Color color) {
    const Affine placement{float(area.width), 0, 0, float(area.height), float(area.x), float(area.y)};
    m_Quads.push_back({.placement = placement, .color = color, .clip = area});
}

PixelRect FramePlanner::ToPixels(const Rect& area) const {
    const Vec2 bottomLeft = m_ToTarget.Apply(area.min()), topRight = m_ToTarget.Apply(area.max());
    const int left = RoundToInt(bottomLeft.x), top = RoundToInt(topRight.y);
    return {left, top, RoundToInt(topRight.x) - left, RoundToInt(bottomLeft.y) - top};
}

ScreenQuad FramePlanner::Begin(const DrawItem& item) const {
    return {.color = Premultiplied(item.color, item.blend),
            .clip = ToPixels(item.clip),
            .item = static_cast<int>(&item - m_Items)};
}

void FramePlanner::Add(const DrawItem& item, const QuadShape& shape) {
    ScreenQuad quad = Begin(item);
    quad.placement = m_ToTarget * item.transform * Spanning(shape.area);
    if (!std::isnormal(quad.placement.determinant())) return;
    if (shape.sprite) {
        const int level = LevelFor(shape, quad.placement);
        const float shrink = 1.0f / float(1 << level);
        m_Pictures.push_back({m_Quads.size(), shape.sprite, level});
        quad.source = Rect::FromCorners(shape.source.min() * shrink, shape.source.max() * shrink);
    }
    m_Quads.push_back(quad);
}

int FramePlanner::LevelFor(const QuadShape& shape, const Affine& placement) const {
    // Never finer than the sprite needs at its own size, which keeps a small window's pages small.
    const SpriteInfo& sprite = *shape.sprite;
    const int finest = FinestLevelOf(sprite, m_ToTarget.a);
    // The slices of one sprite must agree, or their seams would show.
    if (shape.source != sprite.rect) return finest;

    const float across = Vec2{placement.a, placement.b}.length() / shape.source.width;
    const float down = Vec2{placement.c, placement.d}.length() / shape.source.height;
    return std::max(finest, LevelAt(std::max(across, down)));
}

void FramePlanner::Add(const DrawItem& item, const GlyphShape& shape) {
    const Affine toTarget = m_ToTarget * item.transform;
    const float shownSize = shape.size * std::sqrt(std::abs(toTarget.determinant()));
    if (!(shownSize >= 1)) return;

    // Text at rest is rasterised for its very pixels. Scaled text may be growing, so it shares a few sizes.
    const bool isAtRest = IsUnscaled(item.transform) && shownSize <= LargestGlyph;
    const float rung = std::exp2(std::ceil(std::log2(shownSize) * GlyphSizesPerOctave) / GlyphSizesPerOctave);
    const int size = RoundToInt(std::min(isAtRest ? shownSize : rung, float{LargestGlyph}));
    const float pixelsPerUnit = float(size) / shape.size;
    std::optional<GlyphAtlas::Cover> cover;
    if (shape.isHollow) {
        cover = {shape.coverOutline * pixelsPerUnit, RoundToInt(shape.coverOffset.x * pixelsPerUnit),
                 RoundToInt(-shape.coverOffset.y * pixelsPerUnit)};
    }
    const GlyphAtlas::Entry& entry = m_Glyphs.Find(shape.glyph, size, shape.outline * pixelsPerUnit, cover);
    if (!entry.picture) return;

    const float unit = isAtRest ? 1 / m_ToTarget.a : shape.size / float(size);
    const Vec2 extent{float(entry.area.width), float(entry.area.height)};
    const Vec2 corner = shape.pen + Vec2{float(entry.left), -float(entry.top) - extent.y} * unit;
    ScreenQuad quad = Begin(item);
    quad.picture = entry.picture;
    quad.source = {float(entry.area.x), float(entry.area.y), extent.x, extent.y};
    quad.placement = toTarget * Spanning(Rect::FromCorners(corner, corner + extent * unit));
    if (isAtRest) {
        // A baseline on a pixel's edge is crisp; across the line, even spacing matters more.
        const float baseline = toTarget.Apply(shape.pen).y;
        quad.placement.ty += std::round(baseline) - baseline;
    }
    m_Quads.push_back(quad);
}

} // namespace Platform
