/*
 * Turns marked-up text into a flat list of characters, each with the style in force where it
 * stood, and turns such a list back into words. The parser goes through the text once: at a '<' it
 * tries what lies before the next '>' as a tag, and if that fails the '<' becomes an ordinary
 * character. Colours and sizes nest on stacks, while bold and struck are plain switches.
 */
#include "engine/Ui/RichText.h"

#include "engine/Core/Format.h"
#include "engine/Core/Utf8.h"

#include <charconv>

namespace Engine {
namespace {

constexpr char32_t ObjectCharacter = U'\uFFFC';
constexpr char32_t PhraseMark = U'\u200B';

std::optional<Color> ParseHexColor(std::string_view text) {
    constexpr std::size_t RgbLength = 7, RgbaLength = 9;
    if (!text.starts_with('#') || (text.size() != RgbLength && text.size() != RgbaLength)) return std::nullopt;
    std::uint32_t value = 0;
    const char* end = text.data() + text.size();
    // Reading must reach the end, so "#12x456" is refused and not cut short. Eight hex digits just
    // fit the 32 bits.
    if (std::from_chars(text.data() + 1, end, value, 16).ptr != end) return std::nullopt;
    // "#ff000080" splits into the colour ff0000 and the alpha 128 / 255, about 0.5.
    return text.size() == RgbLength ? Color::FromRgb(value) : Color::FromRgb(value >> 8, float(value & 0xFF) / 255);
}

std::optional<float> ParsePercentage(std::string_view text) {
    if (!text.ends_with('%')) return std::nullopt;
    const std::optional<int> percent = ParseInt(text.substr(0, text.size() - 1));
    // An empty optional compares as less than any number, so text that is no number fails here
    // together with zero and negatives. "120%" gives 1.2.
    return percent > 0 ? std::optional(float(*percent) / 100) : std::nullopt;
}

class Parser {
public:
    // Callable on a temporary only, because the result is moved out and leaves the parser spent.
    std::vector<RichCharacter> Parse(std::string_view text) && {
        while (!text.empty()) {
            const std::size_t close = text.front() == '<' ? text.find('>') : std::string_view::npos;
            // A refused tag must leave no trace in the parser's state, since its characters are
            // then read as text.
            if (close != std::string_view::npos && ApplyTag(text.substr(1, close - 1)))
                text.remove_prefix(close + 1);
            else if (const char32_t code = Utf8::TakeFirst(text); code == PhraseMark)
                m_OpensPhrase = true;
            else
                Add(code);
        }
        return std::move(m_Characters);
    }

private:
    bool ApplyTag(std::string_view tag) {
        if (const std::size_t equals = tag.find('='); equals != std::string_view::npos)
            return ApplyValueTag(tag.substr(0, equals), tag.substr(equals + 1));
        if (tag == "/color") return Pop(m_Colors);
        if (tag == "/size") return Pop(m_Scales);

        if (tag == "b" || tag == "/b")
            m_IsHeavy = tag == "b";
        else if (tag == "s" || tag == "/s")
            m_IsStruck = tag == "s";
        else if (tag == "br")
            Add(U'\n');
        else
            return false;
        return true;
    }

    bool ApplyValueTag(std::string_view name, std::string_view value) {
        if (name == "color") return Push(m_Colors, ParseHexColor(value));
        if (name == "size") return Push(m_Scales, ParsePercentage(value));
        if (name != "sprite" || value.empty()) return false;
        // The reference is good only until the next Add, which may move the characters.
        Add(ObjectCharacter).sprite = value;
        return true;
    }

    template <typename T>
    static bool Push(std::vector<T>& stack, std::optional<T> value) {
        if (value) stack.push_back(*value);
        return value.has_value();
    }

    template <typename T>
    static bool Pop(std::vector<T>& stack) {
        // A closing tag with nothing open is swallowed. Inside another, it brings the outer value
        // back.
        if (!stack.empty()) stack.pop_back();
        return true;
    }

    // The phrase flag is used up by the one character that follows the mark.
    RichCharacter& Add(char32_t code) {
        return m_Characters.emplace_back(
            RichCharacter{.code = code,
                          .color = m_Colors.empty() ? std::nullopt : std::optional(m_Colors.back()),
                          .scale = m_Scales.empty() ? 1 : m_Scales.back(),
                          .isHeavy = m_IsHeavy,
                          .isStruck = m_IsStruck,
                          .opensPhrase = std::exchange(m_OpensPhrase, false)});
    }

    std::vector<RichCharacter> m_Characters;
    std::vector<Color> m_Colors;
    std::vector<float> m_Scales;
    bool m_IsHeavy = false;
    bool m_IsStruck = false;
    bool m_OpensPhrase = false;
};

} // namespace

std::vector<RichCharacter> ParseRichText(std::string_view text) {
    return Parser().Parse(text);
}

std::vector<RichCharacter> ParsePlainText(std::string_view text) {
    // Nothing is interpreted here: a '<' and even a zero-width space become characters.
    std::vector<RichCharacter> characters;
    while (!text.empty()) characters.push_back({.code = Utf8::TakeFirst(text)});
    return characters;
}

std::string WithoutTags(const std::vector<RichCharacter>& characters) {
    std::string text;
    for (const RichCharacter& character : characters) {
        if (character.sprite.empty())
            Utf8::Append(text, character.code);
        else
            text += ParseInt(character.sprite) ? character.sprite : "[" + character.sprite + "]";
    }
    return text;
}

} // namespace Engine
