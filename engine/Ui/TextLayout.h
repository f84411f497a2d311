#pragma once

#include "engine/Services/IFonts.h"
#include "engine/Ui/RichText.h"

#include <cstdint>
#include <limits>

namespace Engine {

enum class TextAlign : std::uint8_t { Start, Center, End };

struct TextFormat {
    float size = 40;
    float minSize = 0; ///< shrinks as far as this to fit its box; 0 never shrinks
    float lineHeight = 1.35f;
    FontWeight weight = FontWeight::Bold;
    TextAlign align = TextAlign::Center;
    TextAlign verticalAlign = TextAlign::Center;
    bool wraps = true;
    bool evensLines = false; ///< breaks and evens out its lines as a centred text does, whatever its alignment

    bool operator==(const TextFormat&) const = default;
};

struct PlacedCharacter {
    Glyph glyph;
    Vec2 pen; ///< on the baseline, from the box's top left corner, y downwards
    float size = 0;
    float width = 0;
};

/// Where the characters of a text stand in a box.
struct TextLayout {
    static constexpr float Unbounded = std::numeric_limits<float>::infinity();
    /// The middle of capitals and ideographs above the baseline, in ems.
    static constexpr float Midline = 0.37f;
    static constexpr float SpriteHeight = 1.15f;

    std::vector<PlacedCharacter> characters; ///< one for each character given, spaces and line feeds included
    Vec2 extent;
    float size = 0; ///< after shrinking
    int lineCount = 0;
    bool overflows = false; ///< too large for the box even at the smallest size
};

/// Breaks lines by the Unicode rules, with Korean words kept whole and no small kana at the start of a line.
/// Centred lines, and any that `evensLines`, break after a pause such as 、 or 。, or else between Japanese phrases, or
/// else not before a word's last kana, where that costs no line; of the ways that cost none, the one with the most
/// lines ending between phrases is kept. They are evened out only as far as that keeps them so, and until the last line
/// holds more than a character or two, or, where words are spaced, more than one word. A text whose phrases are marked
/// breaks only between them, unless one is wider than the line. A side of the box may be Unbounded; the text then
/// starts at that side's edge.
TextLayout LayOutText(const std::vector<RichCharacter>& text, const TextFormat& format, Vec2 box, IFonts& fonts);

} // namespace Engine
