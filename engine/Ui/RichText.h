#pragma once

#include "engine/Core/Math.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// One shown character, with what the tags around it ask for.
struct RichCharacter {
    char32_t code = 0;
    std::optional<Color> color;
    float scale = 1;
    bool isHeavy = false;
    bool isStruck = false;
    std::string sprite; ///< an inline picture: a sprite's name, or an index into the text's sprite set
    float spriteAspect = 1;
    bool opensPhrase = false; ///< a line may break before it, between words of a text written without spaces
};

/// Reads <color=#rrggbb>, <size=120%>, <b> and <s> with their closing tags, <sprite=NAME> and <br>. Anything else
/// between angle brackets is ordinary text. A zero-width space is no character: the one after it opens a phrase.
std::vector<RichCharacter> ParseRichText(std::string_view text);

/// The characters as they stand, for what a player has typed.
std::vector<RichCharacter> ParsePlainText(std::string_view text);

/// The words without their tags. A sprite appears as [NAME], and one of the sprite set as its index.
std::string WithoutTags(const std::vector<RichCharacter>& characters);

} // namespace Engine
