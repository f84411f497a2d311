#pragma once

#include "tools/Bake/System.h"

#include <cstdint>

namespace Bake {

/// Straight-alpha pixels in memory.
class Bitmap {
public:
    struct Pixel {
        uint8_t red = 0, green = 0, blue = 0, alpha = 0;
    };

    struct Area {
        int left, top, width, height;
    };

    Bitmap(int width, int height);
    static Bitmap Load(const Path& png);
    void Save(const Path& png);

    bool IsBlank() const;
    const Pixel& At(int x, int y) const { return m_Pixels[Index(x, y)]; }

    /// Gives clear pixels the colour of their visible neighbours, so that filtering draws no dark fringe.
    void Bleed();

    /// Copies `source` to (`left`, `top`) and repeats its outermost pixels `margin` times around it.
    void Paste(const Bitmap& source, int left, int top, int margin);

    void Fill(Pixel pixel) { m_Pixels.assign(m_Pixels.size(), pixel); }
    /// Lays a part of `source` over a smaller, opaque area of this bitmap.
    void DrawShrunk(const Bitmap& source, Area from, Area to);

private:
    Pixel Over(Pixel ground, Area area) const;
    size_t Index(int x, int y) const { return static_cast<size_t>(y) * m_Width + x; }
    Pixel MostVisibleAround(int x, int y) const;

    int m_Width;
    int m_Height;
    std::vector<Pixel> m_Pixels;
};

} // namespace Bake
