#pragma once

#include "platform/Sdl/FramePlanner.h"

namespace Platform {

/// Draws a quad on the processor, filtered as a graphics card would. SDL's own software renderer does not filter
/// turned or stretched triangles.
void Rasterise(const ScreenQuad& quad, Bitmap& target);

} // namespace Platform
