#pragma once

#include <string>
#include <vector>

namespace Engine {

class Node;
class Text;
class World;

/// What a node shows, without tags: its own text, or else the active texts below it, joined by " | ".
std::string ShownText(const Node& node);

/// One line, naming the node, for each active text that overflows its box or the screen, lacks its entry or a glyph,
/// shows a placeholder that nobody has filled, or breaks a line inside a phrase that the line could have held whole.
std::vector<std::string> AuditTexts(World& world);

/// Where a text whose phrases are marked opens a line inside one that would fit the line, as "opens a line at と";
/// empty if it does not.
std::string FindSplitPhrase(Text& text);

} // namespace Engine
