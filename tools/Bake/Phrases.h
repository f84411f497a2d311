#pragma once

#include "tools/Bake/Cache.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Bake {

/// Where a line may break between the words of a text written without spaces: a zero-width space before each phrase
/// but the first. Marks go only between characters that are shown, never inside a tag or a placeholder.
constexpr std::string_view PhraseMark = "\u200B";

/// For each line of shown text, the byte offsets where its phrases start.
using Segmenter = std::function<std::vector<std::vector<std::size_t>>(const std::vector<std::string>& lines)>;

/// Each text with a mark before each of its phrases but the first. Each line that a text shows is segmented alone.
std::map<std::string, std::string> MarkAll(const std::vector<std::string>& texts, const Segmenter& segment);
std::string MarkPhrases(std::string_view text, const Segmenter& segment);

/// Japanese phrases (bunsetsu), by MeCab: a word with the particles and endings that follow it.
std::vector<std::vector<std::size_t>> JapanesePhraseStarts(const std::vector<std::string>& lines);

/// Chinese words that jieba's dictionary knows, with the game's terms and the `names` of its characters, by
/// `tools/Bake/chinese-words.py` under `source`; a character that no word holds is a word of its own. Traditional
/// characters are looked up as simplified ones. The answers are kept in the cache.
Segmenter ChineseWordStarts(const Path& source, const Cache& cache, bool isTraditional,
                            const std::vector<std::string>& names = {});

} // namespace Bake
