#pragma once

#include "engine/Core/Task.h"

#include <vector>

namespace Engine {

class IPictures;
class Node;
class Owner;
struct SpriteInfo;

/// What the node and those below it show, or may show of themselves, once the node is shown: each sprite once. Hidden
/// nodes below it are left out, since a screen may never show them.
std::vector<const SpriteInfo*> SpritesBelow(const Node& node);

/// Finishes once the sprites are ready to draw, at once where they are already.
Task<> PreparePictures(const Owner& owner, IPictures& pictures, std::vector<const SpriteInfo*> sprites);
/// Finishes once the sprites' pages are ready at some size, which tells that they can be had, however few of them a
/// screen then shows: it waits for those at their own sizes.
Task<> PreparePicturesAtAnySize(const Owner& owner, IPictures& pictures, std::vector<const SpriteInfo*> sprites);
/// Finishes once what the node shows is ready to draw. What comes below it meanwhile is asked for and waited for too.
Task<> PreparePicturesBelow(const Owner& owner, IPictures& pictures, const Node& node);

} // namespace Engine
