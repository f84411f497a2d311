#pragma once

#include "engine/Core/Format.h"
#include "engine/Core/Stream.h"
#include "engine/Scene/Graphic.h"
#include "engine/Ui/ContentFit.h"
#include "engine/Ui/TextLayout.h"

namespace Engine {

/// Words in a box: wrapped, shrunk to fit, outlined, and with the tags of RichText.h. It shows either a text that it
/// was given or the entry of a string table, which it follows from language to language. Sizes are pixels, also in
/// the world. `SetColor` comes from its base.
class Text : public Graphic, public ContentFit {
public:
    static constexpr int AllCharacters = std::numeric_limits<int>::max();

    explicit Text(Node& node);
    void Configure(const LayoutElement& element);

    /// With its tags.
    const std::string& text() const { return m_Text; }
    /// Ends any binding to a key.
    void SetText(std::string text);

    /// Binds the text to an entry of its table, whose {0}, {1} and so on the arguments fill.
    template <typename... Arguments>
    void SetKey(std::string key, const Arguments&... arguments) {
        BindKey(std::move(key), {FormatArgument(arguments)...});
    }
    /// The same, with another table from now on.
    template <typename... Arguments>
    void SetEntry(std::string table, std::string key, const Arguments&... arguments) {
        m_Table = std::move(table);
        SetKey(std::move(key), arguments...);
    }
    /// Fills the placeholders of the key that is bound already, as by the layout.
    template <typename... Arguments>
    void SetArguments(const Arguments&... arguments) {
        SetKey(m_Key, arguments...);
    }
    /// Empty while no key is bound.
    const std::string& key() const { return m_Key; }
    const std::string& table() const { return m_Table; }
    /// Every text that is set or that arrives from the table, before the call that caused it returns.
    Stream<std::string> onTextUpdated() { return m_OnTextUpdated; }

    const TextFormat& format() const { return m_Format; }
    void SetFormat(const TextFormat& format);
    float fontSize() const { return m_Format.size; }
    /// The smallest size keeps its proportion.
    void SetFontSize(float size);
    void SetOutline(float width, Color color);
    void SetOutlineColor(Color color) { Change(m_OutlineColor, color); }
    /// Takes the hue out of the outline, as on a disabled button.
    void SetMuted(bool muted) { Change(m_IsMuted, muted); }
    /// Off shows tags as they are written: for anything that a player has typed.
    void SetRich(bool rich);

    /// What is shown, with what the tags and the phrases of its language ask for.
    const std::vector<RichCharacter>& characters() const { return m_Characters; }
    /// Not counting tags.
    int characterCount() const { return static_cast<int>(m_Characters.size()); }
    /// Shows only the first so many characters, each where it will stand in the end: for typing a line out.
    void SetVisibleCharacters(int count) { Change(m_VisibleCharacters, count); }
    int visibleCharacters() const { return std::min(m_VisibleCharacters, characterCount()); }

    /// Unwrapped and at full size. Measuring works on a hidden node too.
    float preferredWidth() { return MeasureContent(Unbounded).x; }
    /// Wrapped at the node's width and at full size.
    float preferredHeight();
    /// Where the characters stand in the node's rectangle as it is now.
    const TextLayout& layout();
    /// What a reader sees: no tags, and only the visible characters.
    std::string shownText() const;

    void Draw(const Painter& painter) override;

protected:
    void OnResized() override;
    void OnLayout() override { LayOutWhenDue(); }

private:
    struct Measurement {
        float width = -1;
        Vec2 extent;
    };

    Vec2 MeasureContent(float width) override;
    void BindKey(std::string key, std::vector<FormatArgument> arguments);
    void ShowEntry();
    /// A text that was given, as a table's entry if it is one, with the phrases of its language.
    void ShowGiven(std::string text);
    /// `phrased` is the same text with the marks of its phrases, for laying it out alone.
    void Show(std::string text, std::string phrased);
    void Parse();
    void ForgetLayout();
    IFonts& CurrentFonts();
    const SpriteInfo& InlineSprite(const RichCharacter& character) const;
    void DrawOutline(const Painter& painter);
    void DrawCharacter(const Painter& painter, const RichCharacter& character, const PlacedCharacter& placed) const;
    Vec2 ToNode(Vec2 pen) const;

    std::string m_Text;
    std::string m_Phrased;
    std::string m_Table = "UI";
    std::string m_Key;
    std::vector<FormatArgument> m_Arguments;
    Subscription m_LocaleSubscription;
    Subject<std::string> m_OnTextUpdated;

    TextFormat m_Format;
    std::string m_SpriteSet = "Digit_";
    Color m_OutlineColor = Color::Black();
    float m_Outline = 0;
    float m_Shadow = 0;
    int m_VisibleCharacters = AllCharacters;
    bool m_IsRich = true;
    bool m_IsMuted = false;

    std::vector<RichCharacter> m_Characters;
    std::optional<TextLayout> m_Layout;
    Rect m_LayoutRect;
    Measurement m_Unwrapped;
    Measurement m_Wrapped;
    int m_FontRevision = -1;
};

} // namespace Engine
