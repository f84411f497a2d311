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
    /// Whether every pixel outside the stale rows is clear, as on a fresh page of glyphs: a texture of its size that
    /// the card has cleared ahead then takes only those rows.
    bool isClear = false;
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

    /// Whether the card holds all of it as it is.
    bool isOnCard() const { return texture && !isTextureStale; }
};

/// Gives a picture that is clear but for its stale rows the texture of `spare`, a clear picture of the same size that
/// the card holds whole, so that only those rows go there; and says whether it did.
inline bool TakeClearTexture(Picture& picture, Picture& spare) {
    if (!picture.isClear || picture.texture || !spare.isOnCard() || spare.bitmap.width != picture.bitmap.width ||
        spare.bitmap.height != picture.bitmap.height)
        return false;
    picture.texture = std::exchange(spare.texture, nullptr);
    return true;
}

/// What a frame may put on the card besides what it draws, in pixels. For the stand-in for a card, making a texture
/// costs about as much as filling it, each by the pixel: a page of 2 Mpx took 8 to 12 ms in one frame, both together.
class CardBudget {
public:
    explicit CardBudget(std::size_t pixels) : m_Pixels(pixels) {}

    /// What putting the rest of the picture on the card costs: its texture, unless it has one, and the rows it lacks.
    static std::size_t CostOf(const Picture& picture) {
        const Bitmap& bitmap = picture.bitmap;
        const std::size_t width = std::size_t(std::max(bitmap.width, 0)),
                          height = std::size_t(std::max(bitmap.height, 0));
        if (!picture.texture) return 2 * width * height;
        if (!picture.isTextureStale) return 0;
        const int first = std::clamp(picture.firstStaleRow, 0, bitmap.height);
        return width * std::size_t(std::clamp(picture.endOfStaleRows, first, bitmap.height) - first);
    }

    void BeginFrame() { m_Spent = 0; }
    void Spend(std::size_t pixels) { m_Spent += pixels; }
    std::size_t spent() const { return m_Spent; }

    /// Makes the picture's texture unless the frame has spent too much for it already, and copies to it as many of
    /// the rows that it lacks as the rest allows. A texture larger than the whole allowance is made in a frame of its
    /// own, as the first thing that it puts on the card. True once the card holds all of it.
    template <typename Make, typename Fill>
    bool PutOnCard(Picture& picture, Make make, Fill fill) {
        const Bitmap& bitmap = picture.bitmap;
        const std::size_t width = std::size_t(std::max(bitmap.width, 1));
        if (!picture.texture) {
            const std::size_t pixels = width * std::size_t(bitmap.height);
            if (m_Spent > 0 && m_Spent + pixels > m_Pixels) return false;
            make(picture);
            Spend(pixels);
            if (!picture.texture) return false;
        }
        if (!picture.isTextureStale) return true;
        const std::size_t rows = m_Spent >= m_Pixels ? 0 : (m_Pixels - m_Spent) / width;
        const int first = std::clamp(picture.firstStaleRow, 0, bitmap.height);
        const int end = std::clamp(picture.endOfStaleRows, first, bitmap.height);
        const int last = int(std::min<std::size_t>(std::size_t(end), std::size_t(first) + rows));
        if (last > first) {
            fill(picture, first, last);
            Spend(std::size_t(last - first) * width);
        }
        picture.firstStaleRow = last;
        if (last < end) return false;
        picture.isTextureStale = false;
        picture.PutOnCard();
        return true;
    }

private:
    std::size_t m_Pixels;
    std::size_t m_Spent = 0;
};

} // namespace Platform
