#include "platform/Sdl/CardTargets.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <malloc.h>

#include <cstdint>
#include <memory>
#include <vector>

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#include <sanitizer/allocator_interface.h>
#define ORLEP_SANITIZER_HEAP
#endif
#endif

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

// A page let go among frames that draw straight to the window, after frames that drew it on three layers, each a
// target of its own. Without waiting for each target's work, every such page stayed in memory.
TEST(CardTargetsTest, ATextureDrawnInFramesOfManyTargetsGoesOnceLetGoWhateverTheFramesAfterDraw) {
    // Blocks of a MiB or more are mapped on their own, as in the window, and go back to the system when freed.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
    ::setenv("SDL_VIDEODRIVER", "offscreen", /*replace=*/1);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0);
    const std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window(
        SDL_CreateWindow("Test", 0, 0, 540, 960, SDL_WINDOW_HIDDEN), &SDL_DestroyWindow);
    ASSERT_TRUE(window) << SDL_GetError();
    const std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> card(
        SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED), &SDL_DestroyRenderer);
    if (!card) GTEST_SKIP() << "This machine has no renderer of a card's.";
    // Only the stand-in for a card keeps its textures in the process, where they can be counted.
    if (!CardTargets::IsStandIn(card.get())) GTEST_SKIP() << "The card keeps its textures elsewhere.";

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

} // namespace
} // namespace Platform
