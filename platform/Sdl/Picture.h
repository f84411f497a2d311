#pragma once

#include "platform/Sdl/Bitmap.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

struct SDL_Texture;

namespace Platform {

struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const PixelRect&) const = default;
};

/// A bitmap to draw from, and its copy on the graphics card once that has needed one.
struct Picture {
    Bitmap bitmap;
    std::shared_ptr<SDL_Texture> texture;
    /// Whether the card's copy lacks a change, which lies in the rows from `firstStaleRow` up to `endOfStaleRows`:
    /// only those are copied again.
    bool isTextureStale = false;
    int firstStaleRow = 0;
    int endOfStaleRows = 0;
    /// False for a picture that can be made again: once it is on the card, its pixels are let go. Its size stays.
    bool keepsPixels = true;
    /// Parts of the bitmap that have been asked about, each with the largest part of it found opaque throughout.
    std::vector<std::pair<PixelRect, PixelRect>> opaqueParts;

    /// The rows from `first` up to `end` have changed since the card's copy was made.
    void MarkStale(int first, int end) {
        firstStaleRow = isTextureStale ? std::min(firstStaleRow, first) : first;
        endOfStaleRows = isTextureStale ? std::max(endOfStaleRows, end) : end;
        isTextureStale = true;
    }

    /// Once the card holds a copy, lets the pixels go unless they are kept, and hands their memory back.
    void PutOnCard() {
        if (!keepsPixels) std::vector<std::uint32_t>().swap(bitmap.pixels);
    }
};

} // namespace Platform
