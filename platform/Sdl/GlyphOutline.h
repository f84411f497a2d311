#pragma once

#include "platform/Sdl/SdlFonts.h"

namespace Platform {

/// The glyph grown by `radius` pixels all round, soft at its edge: every inked pixel lends each pixel near it the
/// cover of a disc one pixel wider than `radius`, less what the pixel itself leaves uncovered.
/// The work grows with the glyph's area and with its rim's length times the radius, rather than times its square.
GlyphCoverage Outlined(const GlyphCoverage& glyph, float radius);

/// Clears the pixels of `glyph` that `cover`, its pen this far right and down, hides fully: where the cover and all
/// its neighbours are solid, so that neither filtering nor a pixel of rounding between the two pens shows through.
void Hollow(GlyphCoverage& glyph, const GlyphCoverage& cover, int right, int down);

} // namespace Platform
