#pragma once

#include <string>
#include <string_view>

namespace Bake {

/// Where a line may break between the words of a text written without spaces: a zero-width space before each phrase
/// but the first. Marks go only between characters that are shown, never inside a tag or a placeholder.
constexpr std::string_view PhraseMark = "\u200B";

/// The Japanese text with a mark before each phrase (bunsetsu): a word with the particles and endings that follow it.
std::string MarkJapanesePhrases(std::string_view text);

} // namespace Bake
