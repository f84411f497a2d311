#include "engine/Ui/TextLayout.h"

#include <linebreak.h>

#include <algorithm>
#include <cmath>
#include <optional>

namespace Engine {
namespace {

constexpr float SingleLineHeight = 1.1f;
constexpr float ShrinkStep = 0.96f;
constexpr float Slack = 0.01f; // a text must fit the very box that was measured for it, despite rounding
constexpr int BalanceRounds = 6;
constexpr int StrandedLength = 2; // a last line this short looks dropped off the end of the one above

bool IsHangul(char32_t code) {
    return code >= U'가' && code <= U'힣';
}

bool IsKanaOrIdeograph(char32_t code) {
    return code >= U'ぁ' && code <= U'鿿';
}

bool IsHiragana(char32_t code) {
    return code >= U'ぁ' && code <= U'ゖ';
}

bool IsKatakana(char32_t code) {
    return (code >= U'ァ' && code <= U'ヺ') || code == U'ー';
}

bool IsKana(char32_t code) {
    return IsHiragana(code) || IsKatakana(code);
}

bool IsLetterOrDigit(char32_t code) {
    return IsHangul(code) || (code >= U'0' && code <= U'9') || (code >= U'A' && code <= U'Z') ||
           (code >= U'a' && code <= U'z');
}

bool IsBlank(char32_t code) {
    return code == U' ' || code == U'\n' || code == U'\u3000';
}

/// A break after these falls between phrases; among ideographs and kana, a break elsewhere may split a word.
bool EndsPhrase(char32_t code) {
    constexpr std::u32string_view Pauses = U"、。，．！？：；」』）】〉》”";
    return IsBlank(code) || Pauses.find(code) != std::u32string_view::npos;
}

/// Japanese writes no spaces, but a phrase mostly ends in kana before the next word's kanji or katakana, as in
/// 電柱の・かげの・女の子. A lone kana after a word ends a phrase only when it is a particle (or, before a word, a
/// verb's て), since 助け and 集め end in kana too, and not when の or は follows, as in 町への. お or ご
/// before a word is its polite prefix, as in お店.
bool StartsPhrase(const std::vector<RichCharacter>& text, std::size_t i) {
    constexpr std::u32string_view Particles = U"のをはがにへもとや";
    constexpr std::u32string_view BeforeWords = U"のをはがにへもとやて";
    constexpr std::u32string_view Prefixes = U"おご";
    constexpr std::u32string_view SecondParticles = U"のは";
    constexpr std::u32string_view Openings = U"「『（【〈《“";
    const auto holds = [](std::u32string_view set, char32_t code) {
        return set.find(code) != std::u32string_view::npos;
    };
    if (i < 2 || i >= text.size() || !IsHiragana(text[i - 1].code)) return false;
    const char32_t last = text[i - 1].code, next = text[i].code;
    const bool isLone = !IsHiragana(text[i - 2].code);
    if (IsHiragana(next))
        return isLone && IsKanaOrIdeograph(text[i - 2].code) && holds(Particles, last) && !holds(SecondParticles, next);
    const bool opensWord = (IsKanaOrIdeograph(next) && next != U'ー') || IsLetterOrDigit(next) || holds(Openings, next);
    return opensWord && !holds(Prefixes, last) && (!isLone || holds(BeforeWords, last));
}

/// A line that began at the character would open on the last kana of a word, alone before its stop, as "す。" is.
bool StrandsKana(const std::vector<RichCharacter>& text, std::size_t i) {
    return i > 0 && i + 1 < text.size() && IsKanaOrIdeograph(text[i - 1].code) && IsKana(text[i].code) &&
           !IsBlank(text[i + 1].code) && EndsPhrase(text[i + 1].code);
}

bool IsInvisible(char32_t code) {
    return code < U' ' || code == U'\u200B' || code == U'\u2060' || code == U'\uFE0F';
}

bool ForbidsBreak(char32_t before, char32_t after) {
    constexpr std::u32string_view NeverFirst = U"ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶー～〜…♪";
    if (NeverFirst.find(after) != std::u32string_view::npos) return true;
    // A loan word stays whole, an ending or a particle stays with its word, and a counter with its number.
    if (IsKatakana(before) && IsKatakana(after)) return true;
    if (IsKanaOrIdeograph(before) && !IsHiragana(before) && IsHiragana(after)) return true;
    if (before >= U'0' && before <= U'9' && IsKanaOrIdeograph(after)) return true;
    return IsHangul(after) ? !IsBlank(before) : IsHangul(before) && IsLetterOrDigit(after);
}

// What may happen after each character: one of the LINEBREAK_ values.
std::vector<char> FindBreaks(const std::vector<RichCharacter>& text) {
    std::vector<utf32_t> codes;
    for (const RichCharacter& character : text) codes.push_back(character.sprite.empty() ? character.code : U'0');
    std::vector<char> breaks(codes.size());
    if (codes.empty()) return breaks;

    // Among ideographs, curly quotes open and close like brackets; elsewhere they may be apostrophes.
    const char* language = std::ranges::any_of(codes, IsKanaOrIdeograph) ? "zh" : nullptr;
    set_linebreaks_utf32(codes.data(), codes.size(), language, breaks.data());
    for (std::size_t i = 0; i + 1 < codes.size(); ++i)
        if (breaks[i] == LINEBREAK_ALLOWBREAK && ForbidsBreak(codes[i], codes[i + 1])) breaks[i] = LINEBREAK_NOBREAK;
    return breaks;
}

float Share(TextAlign align) {
    return align == TextAlign::Start ? 0.0f : align == TextAlign::Center ? 0.5f : 1.0f;
}

/// Where a line may end. A line that holds no break of the kinds asked for ends where it strands no kana, if it can.
struct Breaking {
    bool atPausesFirst = false; ///< after the last pause that the line holds, such as 、 or 。
    bool atPhrases = false;     ///< else after the last phrase, at a pause or not

    bool isAnywhere() const { return !atPausesFirst && !atPhrases; }
};

/// The ways to break a centred text, from the one preferred when they read as well.
constexpr Breaking Phrasings[] = {
    {.atPausesFirst = true, .atPhrases = true}, {.atPhrases = true}, {.atPausesFirst = true}};

// Works in ems, so that trying a smaller size only breaks the lines again.
class Typesetter {
public:
    Typesetter(const std::vector<RichCharacter>& text, const TextFormat& format, IFonts& fonts)
        : m_Text(text),
          m_Format(format),
          m_Breaks(FindBreaks(text)),
          m_IsPhrased(std::ranges::any_of(text, &RichCharacter::opensPhrase)),
          m_SpacesWords(std::ranges::any_of(text, [](const RichCharacter& c) { return c.code == U' '; }) &&
                        std::ranges::none_of(text, [](const RichCharacter& c) { return IsKanaOrIdeograph(c.code); })) {
        for (std::size_t i = 0; i < text.size(); ++i) {
            m_Glyphs.push_back(GlyphFor(text[i], fonts));
            m_Widths.push_back(m_Glyphs[i].advance * text[i].scale);
            if (i > 0) m_Widths[i - 1] += fonts.Kerning(m_Glyphs[i - 1], m_Glyphs[i]) * text[i].scale;
        }
    }

    TextLayout Set(Vec2 box) const {
        const float smallest = m_Format.minSize > 0 ? std::min(m_Format.minSize, m_Format.size) : m_Format.size;
        float size = m_Format.size;
        Block block = Break(box.x / size);
        while (size > smallest && (block.splitsWord || !Fits(block, box, size))) {
            size = std::max(smallest, std::floor(size * ShrinkStep * 2) / 2);
            block = Break(box.x / size);
        }
        if ((m_Format.align == TextAlign::Center || m_Format.evensLines) && block.isWrapped && !block.splitsWord) {
            // A centred message, or a line of speech, reads best broken between phrases, where that costs no line.
            std::optional<Block> phrased;
            for (const Breaking breaking : Phrasings) {
                Block candidate = Break(box.x / size, breaking);
                const bool costsNothing =
                    candidate.lines.size() == block.lines.size() && candidate.strandsEnd <= block.strandsEnd &&
                    candidate.loneKana <= block.loneKana && (Fits(candidate, box, size) || !Fits(block, box, size));
                if (costsNothing && (!phrased || ReadsBetter(candidate, *phrased))) phrased = std::move(candidate);
            }
            block = Balance(phrased ? std::move(*phrased) : std::move(block));
            if (block.strandsEnd) block = MendEnd(std::move(block), box.x / size);
        }
        return Place(block, box, size);
    }

private:
    struct Line {
        std::size_t begin = 0;
        std::size_t end = 0;
        float width = 0;
        float scale = 0;
    };

    struct Block {
        std::vector<Line> lines;
        Vec2 extent;
        bool isWrapped = false;
        bool splitsWord = false;
        Breaking breaking;
        bool strandsKana = false;
        bool strandsEnd = false; ///< the last of several lines holds only a character or two
        int loneKana = 0;        ///< lines that hold nothing but one kana, as a particle between two phrases may
        int pauses = 0;          ///< lines but the last that end at a pause
        int phraseEnds = 0;      ///< lines but the last that end between phrases, at a pause or not
    };

    Glyph GlyphFor(const RichCharacter& character, IFonts& fonts) const {
        if (!character.sprite.empty()) return {.advance = TextLayout::SpriteHeight * character.spriteAspect};
        if (IsInvisible(character.code)) return {};
        return fonts.Find(character.code, character.isHeavy ? FontWeight::Heavy : m_Format.weight);
    }

    static bool Fits(const Block& block, Vec2 box, float size) {
        return block.extent.x * size <= box.x + Slack * size && block.extent.y * size <= box.y + Slack * size;
    }

    /// Greedily, each line as long as `limit` lets it be. The last may be as long as `lastLimit`, if that is longer.
    Block Break(float limit, Breaking breaking = {}, float lastLimit = 0) const {
        Block block{.breaking = breaking};
        for (std::size_t begin = 0; begin < m_Text.size();) {
            Block rest{.breaking = breaking};
            const std::size_t end = lastLimit > limit ? FindLineEnd(begin, lastLimit, rest) : 0;
            const bool isLast = end == m_Text.size() && !rest.isWrapped && m_Text[end - 1].code != U'\n';
            const Line line = MeasureLine(begin, isLast ? end : FindLineEnd(begin, limit, block));
            block.extent.x = std::max(block.extent.x, line.width);
            block.extent.y += line.scale * (block.lines.empty() ? SingleLineHeight : m_Format.lineHeight);
            block.lines.push_back(line);
            begin = line.end;
            if (begin < m_Text.size() && EndsPhrase(m_Text[begin - 1].code)) ++block.pauses;
            if (begin < m_Text.size() && EndsPhraseBefore(begin)) ++block.phraseEnds;
        }
        block.strandsEnd = block.lines.size() > 1 && (InkedLength(block.lines.back()) <= StrandedLength ||
                                                      (m_SpacesWords && IsOneWord(block.lines.back())));
        if (block.lines.size() > 1)
            block.loneKana = static_cast<int>(std::ranges::count_if(block.lines, [&](const Line& line) {
                return InkedLength(line) == 1 && std::any_of(m_Text.begin() + line.begin, m_Text.begin() + line.end,
                                                             [](const RichCharacter& c) { return IsKana(c.code); });
            }));
        return block;
    }

    std::size_t FindLineEnd(std::size_t begin, float limit, Block& block) const {
        std::size_t lastBreak = begin, lastPause = begin, lastPhrase = begin, lastWhole = begin, lastInside = begin;
        float width = 0;
        for (std::size_t i = begin; i < m_Text.size(); ++i) {
            if (m_Text[i].code == U'\n') return i + 1;
            width += m_Widths[i];
            if (m_Format.wraps && i > begin && width > limit + Slack && !IsBlank(m_Text[i].code)) {
                block.isWrapped = true;
                block.splitsWord |= lastBreak == begin && lastInside == begin;
                const Breaking breaking = block.breaking;
                if (breaking.atPausesFirst && lastPause > begin) return lastPause;
                if (breaking.atPhrases && lastPhrase > begin) return lastPhrase;
                if (!breaking.isAnywhere() && lastWhole > begin) return lastWhole;
                // Only a phrase wider than the line is broken inside.
                if (lastBreak == begin) lastBreak = lastInside;
                block.strandsKana |= lastBreak != begin && StrandsKana(m_Text, lastBreak);
                return lastBreak == begin ? i : lastBreak;
            }
            if (m_Breaks[i] != LINEBREAK_NOBREAK && BreaksInsidePhrase(i)) {
                lastInside = i + 1;
            } else if (m_Breaks[i] != LINEBREAK_NOBREAK) {
                lastBreak = i + 1;
                if (EndsPhrase(m_Text[i].code)) lastPause = i + 1;
                if (EndsPhraseBefore(i + 1) && !StrandsKana(m_Text, i + 1)) lastPhrase = i + 1;
                if (!StrandsKana(m_Text, i + 1)) lastWhole = i + 1;
            }
        }
        return m_Text.size();
    }

    /// The strings were baked with their phrases marked where their language is written without spaces; other texts
    /// guess at them. Past the text's last character, only that character can end a phrase.
    bool EndsPhraseBefore(std::size_t i) const {
        return EndsPhrase(m_Text[i - 1].code) ||
               (m_IsPhrased ? i < m_Text.size() && m_Text[i].opensPhrase : StartsPhrase(m_Text, i));
    }

    /// Between the characters at `i` and after it, in a text whose phrases are marked: no space or mark. A closing
    /// bracket may end a phrase or, before its particle, not.
    bool BreaksInsidePhrase(std::size_t i) const {
        return m_IsPhrased && i + 1 < m_Text.size() && !m_Text[i + 1].opensPhrase && !IsBlank(m_Text[i].code) &&
               !IsBlank(m_Text[i + 1].code);
    }

    /// Nothing but blanks around it.
    bool IsOneWord(const Line& line) const {
        const auto first = m_Text.begin() + line.begin, last = m_Text.begin() + line.end;
        const auto inked = std::find_if_not(first, last, [](const RichCharacter& c) { return IsBlank(c.code); });
        const auto after = std::find_if(inked, last, [](const RichCharacter& c) { return IsBlank(c.code); });
        return std::all_of(after, last, [](const RichCharacter& c) { return IsBlank(c.code); });
    }

    int InkedLength(const Line& line) const {
        const auto inked = [](const RichCharacter& character) {
            return !IsBlank(character.code) && !IsInvisible(character.code);
        };
        return static_cast<int>(std::count_if(m_Text.begin() + line.begin, m_Text.begin() + line.end, inked));
    }

    Line MeasureLine(std::size_t begin, std::size_t end) const {
        Line line{begin, end};
        float width = 0;
        for (std::size_t i = begin; i < end; ++i) {
            width += m_Widths[i];
            if (!IsBlank(m_Text[i].code)) line.width = width;
            line.scale = std::max(line.scale, m_Text[i].scale);
        }
        return line;
    }

    // The narrowest setting with as many lines, so that no word is left alone on the last one, and as many of them
    // ending at a pause and between phrases, unless one fewer is what keeps the last line from holding only a character
    // or two.
    Block Balance(Block best) const {
        float tooNarrow = best.extent.x / 2, wideEnough = best.extent.x;
        for (int round = 0; round < BalanceRounds; ++round) {
            const float width = (tooNarrow + wideEnough) / 2;
            Block block = Break(width, best.breaking);
            const bool mendsEnd = best.strandsEnd && !block.strandsEnd;
            const bool holds = block.lines.size() == best.lines.size() && !block.splitsWord &&
                               block.strandsKana <= best.strandsKana && block.strandsEnd <= best.strandsEnd &&
                               block.loneKana <= best.loneKana && (EndsAsWell(block, best) || mendsEnd);
            (holds ? wideEnough : tooNarrow) = width;
            if (holds) best = std::move(block);
        }
        return best;
    }

    /// Where evening out left a word or a character or two alone at the end: the lines above it break earlier, and the
    /// last may grow as wide as the box. Of the settings with as many lines that mend it, the widest is kept.
    Block MendEnd(Block stranded, float limit) const {
        float tooNarrow = stranded.extent.x / 2, tooWide = stranded.extent.x;
        std::optional<Block> mended;
        for (int round = 0; round < BalanceRounds; ++round) {
            const float width = (tooNarrow + tooWide) / 2;
            Block block = Break(width, stranded.breaking, limit);
            const bool isSameShape = block.lines.size() == stranded.lines.size() && !block.splitsWord &&
                                     block.strandsKana <= stranded.strandsKana && block.loneKana <= stranded.loneKana;
            const bool mends = isSameShape && !block.strandsEnd;
            (mends || block.lines.size() > stranded.lines.size() ? tooNarrow : tooWide) = width;
            if (mends) mended = std::move(block);
        }
        return mended ? std::move(*mended) : std::move(stranded);
    }

    /// Its last line holds more than a character or two, or more lines end between phrases, or as many and more of
    /// them at a pause.
    static bool ReadsBetter(const Block& block, const Block& than) {
        if (block.strandsEnd != than.strandsEnd) return !block.strandsEnd;
        if (block.phraseEnds != than.phraseEnds) return block.phraseEnds > than.phraseEnds;
        return block.pauses > than.pauses;
    }

    /// As many lines end at a pause, and, where they were broken between phrases, between phrases.
    static bool EndsAsWell(const Block& block, const Block& best) {
        return block.pauses >= best.pauses && (!best.breaking.atPhrases || block.phraseEnds >= best.phraseEnds);
    }

    TextLayout Place(const Block& block, Vec2 box, float size) const {
        TextLayout layout{.extent = block.extent * size,
                          .size = size,
                          .lineCount = static_cast<int>(block.lines.size()),
                          .overflows = !Fits(block, box, size)};
        const auto offset = [](float room, float used, TextAlign align) {
            return std::isinf(room) ? 0 : (room - used) * Share(align);
        };
        float bottom = offset(box.y, layout.extent.y, m_Format.verticalAlign);
        for (const Line& line : block.lines) {
            const float em = line.scale * size;
            bottom += em * (line.begin == 0 ? SingleLineHeight : m_Format.lineHeight);
            Vec2 pen{offset(box.x, line.width * size, m_Format.align),
                     bottom - em * (SingleLineHeight / 2 - TextLayout::Midline)};
            for (std::size_t i = line.begin; i < line.end; ++i) {
                layout.characters.push_back({m_Glyphs[i], pen, m_Text[i].scale * size, m_Widths[i] * size});
                pen.x += m_Widths[i] * size;
            }
        }
        return layout;
    }

    const std::vector<RichCharacter>& m_Text;
    const TextFormat& m_Format;
    std::vector<char> m_Breaks;
    bool m_IsPhrased;
    bool m_SpacesWords; ///< as English and Korean do, where a word alone on the last line looks dropped off
    std::vector<Glyph> m_Glyphs;
    std::vector<float> m_Widths;
};

} // namespace

TextLayout LayOutText(const std::vector<RichCharacter>& text, const TextFormat& format, Vec2 box, IFonts& fonts) {
    return Typesetter(text, format, fonts).Set(box);
}

} // namespace Engine
