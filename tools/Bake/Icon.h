#pragma once

#include "tools/Bake/Cache.h"
#include "tools/Bake/Output.h"

namespace Bake {

/// The sizes of a desktop's icon theme, in pixels, besides the SVG that scales to any.
inline constexpr int IconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256, 512};

/// Puts the sprite `sprite` of `assets/art/` into `output` as the application icon `name` of the hicolor theme:
/// "hicolor/scalable/apps/NAME.svg" and "hicolor/SIZExSIZE/apps/NAME.png" at each of the sizes.
void BakeIcon(const Path& source, const std::string& sprite, const std::string& name, Output& output,
              const Cache& cache);

} // namespace Bake
