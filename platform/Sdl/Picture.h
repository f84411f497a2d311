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

    /// The card has lost its copy, as a card loses them all when its device is reset: the picture goes there again
    /// whole. False if it cannot, since its pixels went once the card held it: it must be made again.
    bool LoseTexture() {
        texture.reset();
        isTextureStale = false;
        // A texture cleared ahead would take only the stale rows of what it held.
        isClear = false;
        return !bitmap.pixels.empty();
    }
};

/// Whether a picture that is clear but for its stale rows can take the texture of `spare`, a clear picture of the same
/// size that the card holds whole, so that only those rows go there.
inline bool CanTakeClearTexture(const Picture& picture, const Picture& spare) {
    return picture.isClear && !picture.texture && spare.isOnCard() && spare.bitmap.width == picture.bitmap.width &&
           spare.bitmap.height == picture.bitmap.height;
}

/// Gives the picture the texture of `spare` where it can take it, and says whether it did.
inline bool TakeClearTexture(Picture& picture, Picture& spare) {
    if (!CanTakeClearTexture(picture, spare)) return false;
    picture.texture = std::exchange(spare.texture, nullptr);
    return true;
}

/// What a pixel of a texture made and one of a row copied each cost a frame's budget on the card, in quarters of one of
/// its pixels: alike unless said.
struct CardCosts {
    std::size_t madeQuarters = 4;
    std::size_t copiedQuarters = 4;
};

/// What a frame may put on the card besides what it draws, in pixels: what its time pays for. For the stand-in for a
/// card, making a texture costs about as much as filling it, each by the pixel: a page of 2 Mpx took 8 to 12 ms in one
/// frame, both together. A frame that has spent most of its time already, on its own work or a long present, puts less
/// there, or nothing: what waits goes in a frame with time for it. A frame held for its pages, which draws nothing,
/// has what is left of its time for them, as any other: the work done in it before has spent the rest.
class CardBudget {
public:
    /// A frame that has had no time for what waits, after this many such frames in a row, puts a part of what a whole
    /// frame's time pays for on the card all the same, so that a screen still gets its pages on a machine too busy for
    /// any frame to have time.
    static constexpr int FramesShortOfTime = 8;
    /// That part: a frame that has spent its time already runs over by a few milliseconds at most, where the whole of
    /// a frame's worth held it as long again.
    static constexpr std::size_t PartPutAllTheSame = 4;

    /// `wholeFrame`: what the whole of a frame's time pays for.
    explicit CardBudget(std::size_t wholeFrame, CardCosts costs = {}) : m_Pixels(wholeFrame), m_Costs(costs) {}

    /// What making a texture of that many pixels costs, and copying that many of its rows' pixels.
    std::size_t CostOfMaking(std::size_t pixels) const { return pixels * m_Costs.madeQuarters / 4; }
    std::size_t CostOfCopying(std::size_t pixels) const { return pixels * m_Costs.copiedQuarters / 4; }
    /// What putting the rest of the picture on the card costs this budget: `CostOf`, its making and its rows weighed.
    std::size_t CostOfPutting(const Picture& picture) const {
        const Bitmap& bitmap = picture.bitmap;
        const std::size_t pixels = std::size_t(std::max(bitmap.width, 0)) * std::size_t(std::max(bitmap.height, 0));
        if (!picture.texture) return CostOfMaking(pixels) + CostOfCopying(pixels);
        return CostOfCopying(CostOf(picture));
    }

    /// What putting the rest of the picture on the card costs: its texture, unless it has one, and the rows it lacks,
    /// a pixel for each of theirs. A picture made and filled whole costs as much at the window's rates, which charge
    /// its making more and its rows less; its rows alone, a little more.
    static std::size_t CostOf(const Picture& picture) {
        const Bitmap& bitmap = picture.bitmap;
        const std::size_t width = std::size_t(std::max(bitmap.width, 0)),
                          height = std::size_t(std::max(bitmap.height, 0));
        if (!picture.texture) return 2 * width * height;
        if (!picture.isTextureStale) return 0;
        const int first = std::clamp(picture.firstStaleRow, 0, bitmap.height);
        return width * std::size_t(std::clamp(picture.endOfStaleRows, first, bitmap.height) - first);
    }

    /// What the time left to this frame pays for, in pixels: it puts no more than that on the card, and makes a texture
    /// larger than its allowance only if its time pays for the whole of it. Until said, a frame has the whole of a
    /// frame's time.
    void SetSpare(std::size_t pixels) { m_Spare = pixels; }
    void BeginFrame() {
        // A frame with nothing waiting, as a page is still being read, says nothing of the time frames have.
        if (m_HadWaiting) m_FramesShort = m_WasShort ? m_FramesShort + 1 : 0;
        m_WasShort = false;
        m_HadWaiting = false;
        m_Spent = 0;
        m_Spare = Unlimited;
    }
    void Spend(std::size_t pixels) { m_Spent += pixels; }
    std::size_t spent() const { return m_Spent; }
    /// Whether the frame may put that much more on the card as it draws: one that would draw more of the pages that
    /// the card lacks is held while they go there.
    bool Affords(std::size_t pixels) const { return m_Spent + pixels <= allowance(); }

    /// Makes the picture's texture unless the frame has spent too much for it already, and copies to it as many of
    /// the rows that it lacks as the rest allows. A texture larger than the whole allowance is made in a frame of its
    /// own, as the first thing that it puts on the card, once a frame has the time for it. True once the card holds
    /// all of it.
    template <typename Make, typename Fill>
    bool PutOnCard(Picture& picture, Make make, Fill fill) {
        const Bitmap& bitmap = picture.bitmap;
        const std::size_t width = std::size_t(std::max(bitmap.width, 1));
        m_HadWaiting = true;
        // What the frame's time pays for, and what it puts there: a part of a whole frame's at least once it has waited
        // long.
        const std::size_t timely = std::min(m_Pixels, m_Spare);
        const bool mustPut = hasWaitedLong();
        const std::size_t allowance = this->allowance();
        if (!picture.texture) {
            const std::size_t making = CostOfMaking(width * std::size_t(bitmap.height));
            const auto mayMake = [&](std::size_t within, bool alone) {
                return m_Spent + making <= within || (m_Spent == 0 && alone);
            };
            const bool isTimely = mayMake(timely, making <= m_Spare);
            m_WasShort = m_WasShort || (!isTimely && mayMake(m_Pixels, true));
            if (!(mustPut ? mayMake(allowance, true) : isTimely)) return false;
            make(picture);
            Spend(making);
            if (!picture.texture) return false;
        }
        if (!picture.isTextureStale) return true;
        const int first = std::clamp(picture.firstStaleRow, 0, bitmap.height);
        const int end = std::clamp(picture.endOfStaleRows, first, bitmap.height);
        const std::size_t row = std::max<std::size_t>(CostOfCopying(width), 1);
        const auto rowsWithin = [&](std::size_t pixels) {
            return std::min(std::size_t(end - first), m_Spent >= pixels ? 0 : (pixels - m_Spent) / row);
        };
        m_WasShort = m_WasShort || rowsWithin(timely) < rowsWithin(m_Pixels);
        const int last = first + int(rowsWithin(allowance));
        if (last > first) {
            fill(picture, first, last);
            Spend(std::size_t(last - first) * row);
        }
        picture.firstStaleRow = last;
        if (last < end) return false;
        picture.isTextureStale = false;
        picture.PutOnCard();
        return true;
    }

private:
    static constexpr std::size_t Unlimited = std::size_t(-1);

    std::size_t m_Pixels;
    CardCosts m_Costs;
    std::size_t m_Spent = 0;
    std::size_t m_Spare = Unlimited;
    /// Frames in a row, up to the last, that put less on the card than a whole frame's time pays for, for want of
    /// time.
    int m_FramesShort = 0;
    bool m_WasShort = false;
    /// Whether the frame had anything to put on the card.
    bool m_HadWaiting = false;

    /// Whether the frames before have been short of time long enough that this one puts what waits there all the same.
    bool hasWaitedLong() const { return m_FramesShort >= FramesShortOfTime; }
    std::size_t allowance() const {
        const std::size_t timely = std::min(m_Pixels, m_Spare);
        return hasWaitedLong() ? std::max(timely, m_Pixels / PartPutAllTheSame) : timely;
    }
};

} // namespace Platform
