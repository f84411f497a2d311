#include "platform/Sdl/CardTargets.h"

#include "tests/support/HeapHighWater.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <malloc.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace Platform {
namespace {

// The bytes that the process holds in blocks mapped on their own, as each texture of the card's stand-in is. A
// sanitizer's allocator takes the place of the C library's, whose counts then stay at nothing: there, every byte that
// it holds for the process.
std::size_t MappedBytes() {
#ifdef ORLEP_SANITIZER_HEAP
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().hblkhd;
#endif
}

/// A hidden window drawn by the card's renderer, where this machine has the stand-in for a card: only the stand-in
/// keeps its textures and its lists in the process, where they can be counted.
struct CardTargetsTest : testing::Test {
    void SetUp() override {
        ::setenv("SDL_VIDEODRIVER", "offscreen", /*replace=*/1);
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0);
        window.reset(SDL_CreateWindow("Test", 0, 0, 540, 960, SDL_WINDOW_HIDDEN));
        ASSERT_TRUE(window) << SDL_GetError();
        card.reset(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED));
        if (!card) GTEST_SKIP() << "This machine has no renderer of a card's.";
        if (!CardTargets::IsStandIn(card.get())) GTEST_SKIP() << "The card keeps its textures elsewhere.";
    }

    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window{nullptr, &SDL_DestroyWindow};
    std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> card{nullptr, &SDL_DestroyRenderer};
};

// A page let go among frames that draw straight to the window, after frames that drew it on three layers, each a
// target of its own. Without waiting for each target's work, every such page stayed in memory.
TEST_F(CardTargetsTest, ATextureDrawnInFramesOfManyTargetsGoesOnceLetGoWhateverTheFramesAfterDraw) {
    // Blocks of a MiB or more are mapped on their own, as in the window, and go back to the system when freed.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
    CardTargets targets(card.get());
    using Texture = std::unique_ptr<SDL_Texture, decltype(&SDL_DestroyTexture)>;
    std::vector<Texture> layers;
    for (int layer = 0; layer < 3; ++layer)
        layers.emplace_back(SDL_CreateTexture(card.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, 540, 960),
                            &SDL_DestroyTexture);
    constexpr int Side = 2048;
    constexpr std::size_t PageBytes = std::size_t{Side} * Side * sizeof(std::uint32_t);
    const std::vector<std::uint32_t> pixels(std::size_t{Side} * Side, 0xFF336699);
    for (int page = 0; page < 4; ++page) {
        Texture texture(SDL_CreateTexture(card.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, Side, Side),
                        &SDL_DestroyTexture);
        ASSERT_TRUE(texture) << SDL_GetError();
        ASSERT_EQ(SDL_UpdateTexture(texture.get(), nullptr, pixels.data(), Side * int(sizeof(std::uint32_t))), 0);
        for (int frame = 0; frame < 3; ++frame) {
            for (const Texture& layer : layers) {
                targets.Switch(layer.get());
                SDL_RenderCopy(card.get(), texture.get(), nullptr, nullptr);
            }
            targets.Switch(nullptr);
            for (const Texture& layer : layers) SDL_RenderCopy(card.get(), layer.get(), nullptr, nullptr);
            SDL_RenderPresent(card.get());
        }
        const std::size_t held = MappedBytes();
        texture.reset();
        targets.Switch(nullptr);
        SDL_RenderCopy(card.get(), layers.front().get(), nullptr, nullptr);
        SDL_RenderPresent(card.get());
        EXPECT_GE(held, MappedBytes() + PageBytes) << "page " << page;
    }
}

// A frame that draws from hundreds of textures on one target, as a screen of many small pictures and words does, or
// from one texture in hundreds of clips, as the areas of a frame drawn in part do. The card's stand-in keeps a block of
// 64 KiB for each change of texture or of clip until its list is drawn: all of them together held 24 MiB of the heap at
// once.
TEST_F(CardTargetsTest, ATargetDrawnFromHundredsOfTexturesOrClipsHoldsLittleOfTheHeapAtOnce) {
    using Texture = std::unique_ptr<SDL_Texture, decltype(&SDL_DestroyTexture)>;
    const Texture target(SDL_CreateTexture(card.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, 540, 960),
                         &SDL_DestroyTexture);
    ASSERT_TRUE(target) << SDL_GetError();
    constexpr int Side = 16, Count = 384;
    const std::vector<std::uint32_t> pixels(std::size_t{Side} * Side, 0xFF336699);
    std::vector<Texture> pictures;
    for (int picture = 0; picture < Count; ++picture) {
        pictures.emplace_back(
            SDL_CreateTexture(card.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, Side, Side),
            &SDL_DestroyTexture);
        ASSERT_TRUE(pictures.back()) << SDL_GetError();
        ASSERT_EQ(SDL_UpdateTexture(pictures.back().get(), nullptr, pixels.data(), Side * int(sizeof(std::uint32_t))),
                  0);
    }
    for (const bool isClipped : {false, true}) {
        CardTargets targets(card.get());
        const auto frame = [&](int count) {
            targets.Switch(target.get());
            for (int draw = 0; draw < count; ++draw) {
                const SDL_Rect at{draw % 30 * 18, draw / 30 * 18, Side, Side};
                SDL_Texture* picture = pictures[isClipped ? 0 : std::size_t(draw)].get();
                SDL_RenderSetClipRect(card.get(), isClipped ? &at : nullptr);
                targets.Drawing(picture);
                SDL_RenderCopy(card.get(), picture, nullptr, &at);
            }
            targets.Switch(nullptr);
        };
        // The stand-in's first frame makes what it keeps for good, its drawing's code among it, and leaves little room
        // in the heap that a later frame could take without growing it.
        frame(2);
        EXPECT_LT(HeapHighWater::During([&] { frame(Count); }), std::size_t{4} << 20)
            << (isClipped ? "one texture, a clip for each draw" : "a texture for each draw");
    }
}

} // namespace
} // namespace Platform
