#include "platform/Sdl/SdlFonts.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace Platform {
namespace {

using Engine::FontWeight;

/// What the process holds of the maps of files whose name ends so, in KiB.
long ResidentKiBOf(const std::string& fileName) {
    std::ifstream maps("/proc/self/smaps");
    long resident = 0;
    bool isFile = false;
    for (std::string line; std::getline(maps, line);) {
        std::istringstream words(line);
        std::string first, second;
        words >> first >> second;
        if (first == "Rss:") {
            if (isFile) resident += std::stol(second);
        } else if (first.find('-') != std::string::npos && first.back() != ':') {
            isFile = line.size() >= fileName.size() && line.ends_with(fileName);
        }
    }
    return resident;
}

// The faces of Noto Sans CJK hold 2 MiB of their file once their first glyph is found. Let go, those pages come again
// from the system's cache as the next glyphs need them, drawn as they were.
TEST(SdlFontsTest, TheFontFilesPagesGoAndTheirGlyphsComeAgainAsTheyWere) {
    SdlFonts fonts;
    const Engine::Glyph hangul = fonts.Find(U'\uD55C', FontWeight::Bold);
    const GlyphCoverage drawn = fonts.Rasterise(hangul, 40);
    const long held = ResidentKiBOf("NotoSansCJK-Bold.ttc");
    ASSERT_GT(held, 64);

    fonts.LetFilePagesGo();
    EXPECT_LT(ResidentKiBOf("NotoSansCJK-Bold.ttc"), held / 8) << "of " << held << " KiB";

    const GlyphCoverage again = fonts.Rasterise(hangul, 40);
    EXPECT_EQ(again.alpha, drawn.alpha);
    EXPECT_EQ(again.width, drawn.width);
    const Engine::Glyph other = fonts.Find(U'\uAE00', FontWeight::Bold);
    EXPECT_FALSE(other.isMissing);
    EXPECT_GT(fonts.Rasterise(other, 40).alpha.size(), 0u);
}

} // namespace
} // namespace Platform
