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
};

/// Reads <color=#rrggbb>, <size=120%>, <b> and <s> with their closing tags, <sprite=NAME> and <br>. Anything else
/// between angle brackets is ordinary text.
std::vector<RichCharacter> ParseRichText(std::string_view text);

/// The characters as they stand, for what a player has typed.
std::vector<RichCharacter> ParsePlainText(std::string_view text);

/// The words without their tags. A sprite appears as [NAME], and one of the sprite set as its index.
std::string WithoutTags(const std::vector<RichCharacter>& characters);

} // namespace Engine
