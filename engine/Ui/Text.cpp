/*
 * Keeps a text in two forms, as given and as the string tables phrase it, and parses one of them
 * into characters. Text is either given directly or looked up by a key, which is shown anew when
 * the locale changes, and both ways end in Show. Parse and SetFormat drop the cached measurements
 * and layout, which are made again when something asks for them. Drawing fetches the layout and
 * then paints outlines and shadows before the characters.
 */
#include "engine/Ui/Text.h"

#include "engine/Scene/Painter.h"
#include "engine/Scene/World.h"
#include "engine/Services/IStringTables.h"
#include "engine/Services/SpriteCatalog.h"

namespace Engine {
namespace {

constexpr float DefaultShrink = 0.6f;
constexpr float StrikeThickness = 0.09f;

TextAlign AlignmentAt(float share) {
    return share < 0.5f ? TextAlign::Start : share > 0.5f ? TextAlign::End : TextAlign::Center;
}

TextFormat ReadFormat(const LayoutElement& element) {
    TextFormat format;
    format.size = element.Get("fontSize", format.size);
    if (format.size <= 0) element.Fail("'fontSize' must be more than 0");
    // Without a value of its own the minimum follows the font size: 40 gives 24.
    format.minSize = element.Get("minFontSize", format.size * DefaultShrink);
    format.lineHeight = element.Get("lineHeight", format.lineHeight);
    format.wraps = element.Get("wrap", format.wraps);
    format.evensLines = element.Get("evenLines", format.evensLines);
    format.weight =
        element.Choose<FontWeight>("weight", {{"bold", FontWeight::Bold}, {"heavy", FontWeight::Heavy}}, format.weight);
    const Vec2 alignment = ReadAlignment(element, "align", {0.5f, 0.5f});
    format.align = AlignmentAt(alignment.x);
    // Shares count y upwards, with 1 at the top, while lines start from the top, so the share is
    // turned round.
    format.verticalAlign = AlignmentAt(1 - alignment.y);
    return format;
}

Color Grey(Color color) {
    constexpr float Level = 0.33f;
    return {Level, Level, Level, color.a};
}

bool HasInk(const PlacedCharacter& placed) {
    return placed.glyph.code > U' ';
}

} // namespace

Text::Text(Node& node) : Graphic(node), ContentFit(static_cast<Component&>(*this)) {
    node.UsePixels();
}

void Text::Configure(const LayoutElement& element) {
    m_Format = ReadFormat(element);
    m_Outline = element.Get("outline", 0.0f);
    m_OutlineColor = element.Get("outlineColor", m_OutlineColor);
    m_Shadow = element.Get("shadow", 0.0f);
    m_SpriteSet = element.Get("sprites", m_SpriteSet);
    m_IsRich = element.Get("rich", true);
    m_Table = element.Get("table", m_Table);
    ReadFit(element);
    node().MarkChanged();

    std::string text = element.Get<std::string>("text", "");
    const auto arguments = element.Get("args", std::vector<std::string>{});
    // A key takes precedence over a text given beside it.
    if (const auto key = element.Find<std::string>("key"))
        BindKey(*key, {arguments.begin(), arguments.end()});
    else
        ShowGiven(std::move(text));
}

void Text::SetText(std::string text) {
    m_Key.clear();
    // Otherwise the next change of locale would replace this text with a table entry.
    m_LocaleSubscription.Reset();
    ShowGiven(std::move(text));
}

void Text::ShowGiven(std::string text) {
    // Given text also works in a world without string tables. A bound key asks for them outright.
    IStringTables* tables = world().findService<IStringTables>();
    std::string phrased = tables ? tables->Phrased(text) : text;
    Show(std::move(text), std::move(phrased));
}

void Text::BindKey(std::string key, std::vector<FormatArgument> arguments) {
    if (key.empty()) return SetText("");
    m_Key = std::move(key);
    m_Arguments = std::move(arguments);
    // One subscription serves later keys too, since the callback reads the key and arguments when
    // it runs.
    if (!m_LocaleSubscription) {
        m_LocaleSubscription = Watch(world().service<IStringTables>().onLocaleChanged(), [this] { ShowEntry(); });
    }
    ShowEntry();
}

void Text::ShowEntry() {
    IStringTables& tables = world().service<IStringTables>();
    std::string entry = tables.Get(m_Table, m_Key);
    // Phrased before the arguments go in, so the tables see the entry with its placeholders and
    // not the filled-in words.
    std::string phrased = tables.Phrased(entry);
    if (m_Arguments.empty())
        Show(std::move(entry), std::move(phrased));
    else
        Show(FormatList(entry, m_Arguments), FormatList(phrased, m_Arguments));
}

void Text::Show(std::string text, std::string phrased) {
    // Both forms are compared, because the phrased one can change while the words stay the same.
    // The event below goes out either way.
    if (text != m_Text || phrased != m_Phrased) {
        m_Text = std::move(text);
        m_Phrased = std::move(phrased);
        Parse();
    }
    // Listeners get a copy, so one that sets a new text does not alter the string that is being
    // published.
    m_OnTextUpdated.Publish(std::string(m_Text));
}

void Text::Parse() {
    // Plain text uses the unphrased form, because its parser would keep phrase marks as
    // characters.
    m_Characters = m_IsRich ? ParseRichText(m_Phrased) : ParsePlainText(m_Text);
    ForgetLayout();
    for (RichCharacter& character : m_Characters) {
        if (character.sprite.empty()) continue;
        const Vec2 size = InlineSprite(character).size;
        character.spriteAspect = size.x / size.y;
    }
}

const SpriteInfo& Text::InlineSprite(const RichCharacter& character) const {
    // With the set "icons_", the index 3 names the sprite "icons_3". Any other name is used as it
    // stands.
    return world().sprites().Get(ParseInt(character.sprite) ? m_SpriteSet + character.sprite : character.sprite);
}

void Text::SetFormat(const TextFormat& format) {
    if (format == m_Format) return;
    m_Format = format;
    ForgetLayout();
}

void Text::SetFontSize(float size) {
    TextFormat format = m_Format;
    // Keeps the proportion, 40 and 24 becoming 20 and 12. It divides by the old size, so it must
    // come before the next assignment.
    format.minSize *= size / format.size;
    format.size = size;
    SetFormat(format);
}

void Text::SetOutline(float width, Color color) {
    Change(m_Outline, width);
    Change(m_OutlineColor, color);
}

void Text::SetRich(bool rich) {
    m_IsRich = rich;
    Parse();
}

void Text::ForgetLayout() {
    node().MarkChanged();
    m_Layout.reset();
    m_Unwrapped = m_Wrapped = {};
    // A box that neither fits its text nor stretches keeps its size whatever the words are, so no
    // new fit is needed.
    const bool hasFixedBox = !fitsWidth() && !fitsHeight() && !StretchesX(node()) && !StretchesY(node());
    if (!hasFixedBox) InvalidateFit();
}

void Text::OnResized() {
    if (fitsHeight()) InvalidateFit();
}

IFonts& Text::CurrentFonts() {
    IFonts& fonts = world().service<IFonts>();
    // A negative revision means that none has been noted yet, so the first call drops nothing.
    // Later, a changed one makes all measurements stale.
    if (const int before = std::exchange(m_FontRevision, fonts.revision()); before >= 0 && before != m_FontRevision)
        ForgetLayout();
    return fonts;
}

Vec2 Text::MeasureContent(float width) {
    IFonts& fonts = CurrentFonts();
    // Two slots, so that asking for the unwrapped width and for the height at a given width in
    // turn does not measure anew each time.
    Measurement& known = width == Unbounded ? m_Unwrapped : m_Wrapped;
    if (known.width != width) {
        TextFormat format = m_Format;
        format.minSize = 0;
        known = {width, LayOutText(m_Characters, format, {width, Unbounded}, fonts).extent};
    }
    return known.extent;
}

float Text::preferredHeight() {
    // The height depends on where lines wrap, so the width has to be settled first.
    if (fitsWidth()) Rebuild();
    return MeasureContent(node().size().x).y;
}

const TextLayout& Text::layout() {
    IFonts& fonts = CurrentFonts();
    const Rect rect = node().rect();
    // Only the size matters to the layout. If the box has merely moved, the layout stays and the
    // new rectangle is noted for ToNode.
    if (!m_Layout || rect.size() != m_LayoutRect.size())
        m_Layout = LayOutText(m_Characters, m_Format, rect.size(), fonts);
    m_LayoutRect = rect;
    return *m_Layout;
}

std::string Text::shownText() const {
    // A negative count would put the end of the range before its beginning.
    return WithoutTags({m_Characters.begin(), m_Characters.begin() + std::max(visibleCharacters(), 0)});
}

Vec2 Text::ToNode(Vec2 pen) const {
    // The pen counts down from the top edge, the node counts up: a pen at 10 under a top of 50
    // lies at 40.
    return {m_LayoutRect.x + pen.x, m_LayoutRect.max().y - pen.y};
}

void Text::Draw(const Painter& painter) {
    // This comes first because DrawOutline and ToNode read the layout and rectangle that it
    // refreshes.
    const TextLayout& placed = layout();
    if (m_Outline > 0 || m_Shadow > 0) DrawOutline(painter);
    for (int i = 0; i < visibleCharacters(); ++i) DrawCharacter(painter, m_Characters[i], placed.characters[i]);
}

/// Behind all the characters, so that one's outline never covers its neighbour, and hollow where they stand.
void Text::DrawOutline(const Painter& painter) {
    const Color ink = (m_IsMuted ? Grey(m_OutlineColor) : m_OutlineColor) * Color::White().WithAlpha(color().a);
    for (int i = 0; i < visibleCharacters(); ++i) {
        const PlacedCharacter& placed = m_Layout->characters[i];
        if (!HasInk(placed)) continue;
        // Widths are given for the base font size, so a character at half that size gets half the
        // outline and shadow.
        const float scale = placed.size / m_Format.size;
        const Vec2 pen = ToNode(placed.pen);
        const float outline = m_Outline * scale;
        if (m_Shadow > 0) {
            const float down = m_Shadow * scale;
            painter.DrawGlyph({placed.glyph, pen - Vec2{0, down}, placed.size, outline, true, outline, {0, down}}, ink);
        }
        if (m_Outline > 0) painter.DrawGlyph({placed.glyph, pen, placed.size, outline, true}, ink);
    }
}

void Text::DrawCharacter(const Painter& painter, const RichCharacter& character, const PlacedCharacter& placed) const {
    const Color opacity = Color::White().WithAlpha(color().a);
    // A colour from a tag replaces the text's own but still fades with it.
    const Color ink = character.color ? *character.color * opacity : color();
    const Vec2 pen = ToNode(placed.pen);
    // A strip as wide as the character and centred on the midline. At a size of 100, the strike of
    // 0.09 is 9 high.
    const auto band = [&](float ems) {
        return Rect{pen.x, pen.y + (TextLayout::Midline - ems / 2) * placed.size, placed.width, ems * placed.size};
    };

    // A sprite keeps its own colours and takes just the opacity, unless a tag colours it.
    if (!character.sprite.empty())
        painter.DrawSprite(InlineSprite(character), band(TextLayout::SpriteHeight), character.color ? ink : opacity);
    else if (HasInk(placed))
        painter.DrawGlyph({placed.glyph, pen, placed.size}, ink);
    // Outside the choice above, so the line also runs through spaces and sprites without a gap.
    if (character.isStruck) painter.Fill(band(StrikeThickness), ink);
}

} // namespace Engine
