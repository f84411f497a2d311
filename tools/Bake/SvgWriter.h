#pragma once

#include "tools/Bake/ArtLibrary.h"

namespace Bake {

/// The sprite as a plain SVG document that stands alone. It holds only what the sprite uses, so an edit to the
/// kit renders again only the pictures that it changes.
std::string WriteSvg(const Sprite& sprite, const ArtLibrary& library);

} // namespace Bake
