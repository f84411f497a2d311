/*
 * Builds the basic scene elements from layout attributes. RegisterSceneElements ties each tag to
 * its build function; ReadPlacement runs before that function and ReadAppearance after it, so a
 * build may rely on the node's rectangle, and the graphic it adds is there to be coloured. Errors
 * in attributes are reported through the element that holds them.
 */
#include "engine/Scene/SceneElements.h"

#include "engine/Scene/Character.h"
#include "engine/Scene/DrawList.h"
#include "engine/Scene/Emitter.h"
#include "engine/Scene/Theme.h"
#include "engine/Scene/World.h"
#include "engine/Services/SpriteCatalog.h"

#include <cctype>

namespace Engine {

namespace {

// Fractions from the bottom left, 0 to 1 in the words below. Where min and max are equal on an
// axis the node hangs from a point; where they differ it stretches between them.
struct Anchors {
    Vec2 min;
    Vec2 max;
};

constexpr std::pair<std::string_view, Anchors> AnchorWords[] = {
    {"center", {{0.5f, 0.5f}, {0.5f, 0.5f}}}, {"top", {{0.5f, 1}, {0.5f, 1}}},
    {"bottom", {{0.5f, 0}, {0.5f, 0}}},       {"left", {{0, 0.5f}, {0, 0.5f}}},
    {"right", {{1, 0.5f}, {1, 0.5f}}},        {"top-left", {{0, 1}, {0, 1}}},
    {"top-right", {{1, 1}, {1, 1}}},          {"bottom-left", {{0, 0}, {0, 0}}},
    {"bottom-right", {{1, 0}, {1, 0}}},       {"fill", {{0, 0}, {1, 1}}},
    {"fill-x", {{0, 0.5f}, {1, 0.5f}}},       {"fill-y", {{0.5f, 0}, {0.5f, 1}}},
    {"fill-top", {{0, 1}, {1, 1}}},           {"fill-bottom", {{0, 0}, {1, 0}}},
    {"fill-left", {{0, 0}, {0, 1}}},          {"fill-right", {{1, 0}, {1, 1}}},
};

Anchors ReadAnchors(const LayoutElement& element, const std::string& text) {
    for (const auto& [word, anchors] : AnchorWords)
        if (word == text) return anchors;
    // No point starts with a letter, so such text is a misspelt word and gets a plainer message
    // than a failed parse would. The cast is needed because isalpha is undefined for negative
    // characters.
    if (std::isalpha(static_cast<unsigned char>(text.front()))) element.Fail("'" + text + "' is not an anchor");
    const Vec2 point = element.Parse<Vec2>(text);
    return {point, point};
}

/// A pair that can be given whole, or by its halves.
Vec2 ReadPair(const LayoutElement& element, std::string_view both, std::string_view x, std::string_view y) {
    // The pair serves as the fallback for each half, so a half wins where both are given: a size
    // of 10 by 20 with a width of 5 becomes 5 by 20.
    const Vec2 pair = element.Get(both, Vec2{});
    return {element.Get(x, pair.x), element.Get(y, pair.y)};
}

/// One axis of a rectangle.
struct Span {
    float position;
    float sizeDelta;
};

// Low is the margin at the left or bottom, high the one at the right or top. On a stretched axis
// the margins alone decide the size, and the given one is dropped. Margins of 10 and 30 with
// alignment 0.5 move the position by -10 and give a size of -40: in a parent 100 long the node
// covers 10 to 70, whose middle is 40.
Span ApplyMargin(Span given, float anchorMin, float anchorMax, float alignment, float low, float high) {
    if (anchorMin != anchorMax) return {given.position + Lerp(low, -high, alignment), -low - high};
    // A node hung from a point heeds only the margin of the edge it hangs on. At anchor 1 a high
    // margin of 30 moves it by -30; at 0.5 margins do nothing.
    if (anchorMin == 0) given.position += low;
    if (anchorMin == 1) given.position -= high;
    return given;
}

void ReadRectangle(Node& node, const LayoutElement& element) {
    const Anchors anchors = ReadAnchors(element, element.Get<std::string>("anchor", "center"));
    node.SetAnchors(anchors.min, anchors.max);
    // The middle of the anchors, so that a node on the right edge lines up by its right side and a
    // filling one by its centre.
    node.SetAlignment((anchors.min + anchors.max) / 2);
    // A pivot is written like an anchor but is one point, so only the lower corner counts: "top"
    // gives 0.5 and 1.
    if (const auto pivot = element.Find<std::string>("pivot")) node.SetPivot(ReadAnchors(element, *pivot).min);

    const Vec2 position = ReadPair(element, "pos", "x", "y");
    const Vec2 size = ReadPair(element, "size", "width", "height");
    const Insets margin = element.Get("margin", Insets{});
    const Vec2 alignment = node.alignment();
    const Span x =
        ApplyMargin({position.x, size.x}, anchors.min.x, anchors.max.x, alignment.x, margin.left, margin.right);
    const Span y =
        ApplyMargin({position.y, size.y}, anchors.min.y, anchors.max.y, alignment.y, margin.bottom, margin.top);
    node.SetPosition({x.position, y.position});
    node.SetSizeDelta({x.sizeDelta, y.sizeDelta});
}

void ReadSorting(Node& node, const LayoutElement& element) {
    if (const auto layer = element.Find<std::string>("layer")) {
        // Checked here so that a misspelt layer is reported by the element that names it.
        if (!element.theme().FindLayer(*layer)) element.Fail("the theme has no sorting layer '" + *layer + "'");
        node.SetSortingLayer(*layer);
    }
    if (const auto order = element.Find<int>("order")) node.SetSortingOrder(*order);
    if (const auto group = element.Find<bool>("group")) node.SetSortingGroup(*group);
}

void ReadTouch(Node& node, const LayoutElement& element) {
    // Three cases: without the attribute nothing changes, true makes sure of a touch area, and
    // false only tells the node to ignore touches. A touch size or offset adds an area in any
    // case.
    if (const auto touch = element.Find<bool>("touch")) {
        if (*touch) node.GetOrAdd<TouchArea>();
        node.SetIgnoresTouch(!*touch);
    }
    if (const auto size = element.Find<Vec2>("touchSize")) node.GetOrAdd<TouchArea>().SetSize(*size);
    if (const auto offset = element.Find<Vec2>("touchOffset")) node.GetOrAdd<TouchArea>().SetOffset(*offset);
}

void ReadGraphic(Graphic& graphic, const LayoutElement& element) {
    if (const auto color = element.Find<Color>("color")) graphic.SetColor(*color);
    // Without the attribute the graphic keeps the blend it was built with, whereas the mask mode
    // goes back to None.
    graphic.SetBlend(element.Choose<Blend>("blend", {{"normal", Blend::Normal}, {"add", Blend::Add}}, graphic.blend()));
    graphic.SetMaskMode(element.Choose<MaskMode>("mask", {{"inside", MaskMode::Inside}, {"outside", MaskMode::Outside}},
                                                 MaskMode::None));
}

void BuildView(Node& node, const LayoutElement& element) {
    // A view with neither an anchor nor a size covers its parent. ReadRectangle has by then hung
    // it from the centre, where margins have no effect, so the position holds only the element's
    // own shift and the margin is not counted twice.
    if (!element.Has("anchor") && node.sizeDelta() == Vec2{}) {
        const Vec2 shift = node.position();
        node.Fill(element.Get("margin", Insets{}));
        node.SetPosition(node.position() + shift);
    }
}

void BuildSprite(Node& node, const LayoutElement& element) {
    auto& renderer = node.Add<SpriteRenderer>();
    if (const auto name = element.Find<std::string>("sprite"))
        renderer.SetSprite(&RequireSprite(node.world().sprites(), element, *name));
    renderer.SetFlipX(element.Get("flipX", false));
    renderer.SetFlipY(element.Get("flipY", false));
    renderer.SetTiled(element.Get("tiled", false));

    const bool stretched = node.anchorMin() != node.anchorMax();
    const Vec2 size = node.sizeDelta();
    // With just one of width and height given, the other follows the sprite's proportions: a 200
    // by 100 sprite with a width of 50 is scaled by 0.25, to 50 by 25. A stretched node is left
    // out, as its size delta is not its size.
    if (const SpriteInfo* sprite = renderer.sprite(); sprite && !stretched && (size.x == 0) != (size.y == 0))
        node.SetSize(sprite->size * (size.x == 0 ? size.y / sprite->size.y : size.x / sprite->size.x));

    // A node without a size is a point, which the picture must meet with the side that the anchor names.
    const bool isPoint = !stretched && size == Vec2{};
    if (element.Has("pivot") || element.Has("anchor")) renderer.SetPivot(isPoint ? node.alignment() : node.pivot());
}

Spread ReadSpread(const LayoutElement& element, std::string_view name, Spread fallback = {}) {
    const auto text = element.Find<std::string>(name);
    if (!text) return fallback;
    // Two dots part the ends, so a decimal point does not split a number: "0.5..1.5" gives 0.5 and
    // 1.5, and a plain "3" gives 3 for both.
    const std::size_t dots = text->find("..");
    const float min = element.Parse<float>(text->substr(0, dots));
    return {min, dots == std::string::npos ? min : element.Parse<float>(text->substr(dots + 2))};
}

void ReadEmission(EmitterSettings& settings, const LayoutElement& element) {
    settings.burst = element.Get("burst", 0);
    settings.rate = element.Get("rate", 0.f);
    settings.delay = element.Get("delay", 0.f);
    settings.loop = element.Get("loop", false);
    // Depends on the rate and loop read above. A steady or looping emitter lasts 1 unless told
    // otherwise, a mere burst 0.
    settings.duration = element.Get("duration", settings.rate > 0 || settings.loop ? 1.f : 0.f);
    settings.autoplay = element.Get("autoplay", false);
    settings.prewarm = element.Get("prewarm", false);
    settings.life = ReadSpread(element, "life", settings.life);
    // Reached only when a duration of zero or less is written out, since the default for a loop is
    // 1.
    if (settings.loop && settings.duration <= 0) element.Fail("a loop needs a duration");
}

void ReadMotion(EmitterSettings& settings, const LayoutElement& element) {
    settings.radius = ReadSpread(element, "radius");
    settings.direction = ReadSpread(element, "direction", settings.direction);
    settings.speed = ReadSpread(element, "speed");
    settings.startRotation = ReadSpread(element, "startRotation");
    settings.spin = ReadSpread(element, "spin");
    settings.gravity = element.Get("gravity", Vec2{});
    settings.drag = element.Get("drag", 0.f);
    settings.sway = element.Get("sway", 0.f);
    settings.flutter = element.Get("flutter", 0.f);
    settings.trails = element.Get("trails", false);
    settings.aligned = element.Get("aligned", false);
}

EmitterSettings ReadEmitter(const Node& node, const LayoutElement& element) {
    EmitterSettings settings;
    ReadEmission(settings, element);
    ReadMotion(settings, element);
    // The settings keep pointers to the catalogue's sprites, so those must stay in place for as
    // long as the settings are used.
    for (const std::string& name : element.Get<std::vector<std::string>>("sprite", {}))
        settings.sprites.push_back(&RequireSprite(node.world().sprites(), element, name));
    for (const std::string& color : element.Get<std::vector<std::string>>("colors", {}))
        settings.colors.push_back(element.Parse<Color>(color));
    settings.flipbook = element.Get("flipbook", false);
    settings.startSize = ReadSpread(element, "startSize");
    settings.grow = ReadKeyframes<float>(element, "grow");
    settings.fade = ReadKeyframes<float>(element, "fade");
    // Without a fade of its own, a particle keeps its full value for two thirds of the way and
    // then falls to 0 at the end.
    if (settings.fade.empty()) settings.fade.keys = {{2 / 3.f, 1}, {1, 0}};
    return settings;
}

// A board builds a piece's view and its emitters for each cell as it opens, and reading their settings again each time
// took two fifths of it.
void BuildEmitter(Node& node, const LayoutElement& element) {
    // The reading uses the node only to reach its world's sprites. It must not come to depend on
    // anything else of the node, since the result is kept for other nodes built from this element.
    node.Add<Emitter>(element.ReadOnce<EmitterSettings>([&] { return ReadEmitter(node, element); }));
}

void BuildCharacter(Node& node, const LayoutElement&) {
    node.UsePixels();
    // Only a default: ReadAppearance comes later, and a "group" attribute replaces it.
    node.SetSortingGroup(true);
    node.Add<Character>();
}

} // namespace

void RegisterSceneElements(Layouts& layouts) {
    layouts.Register("Node", {});
    layouts.Register("View", {.build = BuildView});
    layouts.Register("Canvas", {.build = [](Node& node, const LayoutElement&) { node.MakeCanvas(); }});
    layouts.Register("Sprite", {.build = BuildSprite});
    layouts.Register("Box", {.build = [](Node& node, const LayoutElement&) { node.Add<ColorBox>(); }});
    layouts.Register("Mask", {.build = [](Node& node, const LayoutElement&) { node.Add<SpriteMask>(); }});
    layouts.Register("Emitter", {.build = BuildEmitter});
    layouts.Register("Character", {.build = BuildCharacter});
    layouts.Register("Data", {.readsChildren = true});
}

void ReadPlacement(Node& node, const LayoutElement& element) {
    if (element.Choose<bool>("units", {{"px", true}}, false)) node.UsePixels();
    ReadRectangle(node, element);
    // Scale and rotation are set even where the attributes are absent, unlike opacity and clipping
    // in ReadAppearance, which then stay as the build left them.
    node.SetScale(element.Get("scale", Vec2{1, 1}));
    node.SetRotation(element.Get("rotation", 0.f));
}

void ReadAppearance(Node& node, const LayoutElement& element) {
    if (const auto opacity = element.Find<float>("opacity")) node.SetOpacity(*opacity);
    if (const auto clips = element.Find<bool>("clip")) node.SetClips(*clips);
    ReadSorting(node, element);
    ReadTouch(node, element);
    // Elements whose node has no graphic pass over colour, blend and mask without an error.
    if (Graphic* graphic = node.graphic()) ReadGraphic(*graphic, element);
}

const SpriteInfo& RequireSprite(const SpriteCatalog& sprites, const LayoutElement& element, std::string_view name) {
    const SpriteInfo* sprite = sprites.Find(name);
    if (!sprite) element.Fail("there is no sprite '" + std::string(name) + "'");
    // Relies on Fail not returning, as the pointer would be null here.
    return *sprite;
}

} // namespace Engine
