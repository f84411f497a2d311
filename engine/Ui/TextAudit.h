#pragma once

#include <string>
#include <vector>

namespace Engine {

class Node;
class World;

/// What a node shows, without tags: its own text, or else the active texts below it, joined by " | ".
std::string ShownText(const Node& node);

/// One line, naming the node, for each active text that overflows its box or the screen, lacks its entry or a glyph,
/// or shows a placeholder that nobody has filled.
std::vector<std::string> AuditTexts(World& world);

} // namespace Engine
