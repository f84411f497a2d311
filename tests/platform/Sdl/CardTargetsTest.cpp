#include "platform/Sdl/CardTargets.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <limits>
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

// The most that the heap held at once while `work` ran, beyond what it held before. Under a sanitizer, whose allocator
// calls hooks at each allocation and release, that is counted exactly; the hooks go in as the program starts, before
// any thread, and count only while asked to. Otherwise the heap is kept from shrinking, and how far it grew says at
// least how much more it held: a hole that the heap had before may take in some of it.
class HeapHighWater {
public:
    template <class Work>
    static std::size_t During(const Work& work) {
#ifdef ORLEP_SANITIZER_HEAP
        EXPECT_TRUE(s_Hooked);
        s_Held = 0;
        s_Most = 0;
        s_IsCounting = true;
        work();
        s_IsCounting = false;
        return std::size_t(std::max<std::int64_t>(s_Most, 0));
#else
        mallopt(M_TRIM_THRESHOLD, std::numeric_limits<int>::max());
        const std::size_t before = mallinfo2().arena;
        work();
        const std::size_t after = mallinfo2().arena;
        mallopt(M_TRIM_THRESHOLD, 128 * 1024);
        return after - before;
#endif
    }

private:
#ifdef ORLEP_SANITIZER_HEAP
    static void Took(const volatile void*, std::size_t size) {
        if (!s_IsCounting) return;
        const std::int64_t held = s_Held += std::int64_t(size);
        for (std::int64_t most = s_Most; held > most && !s_Most.compare_exchange_weak(most, held);) {
        }
    }
    static void Gave(const volatile void* block) {
        if (s_IsCounting) s_Held -= std::int64_t(__sanitizer_get_allocated_size(const_cast<const void*>(block)));
    }
    static inline std::atomic<bool> s_IsCounting = false;
    static inline std::atomic<std::int64_t> s_Held = 0, s_Most = 0;
    static inline const bool s_Hooked = __sanitizer_install_malloc_and_free_hooks(&Took, &Gave) != 0;
#endif
};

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

// A frame that draws from hundreds of textures on one target, as a screen of many small pictures and words does. The
// card's stand-in keeps a block of 64 KiB for each change of texture until its list is drawn: all of them together held
// 24 MiB of the heap at once.
TEST(CardTargetsTest, ATargetDrawnFromHundredsOfTexturesHoldsLittleOfTheHeapAtOnce) {
    ::setenv("SDL_VIDEODRIVER", "offscreen", /*replace=*/1);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0);
    const std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window(
        SDL_CreateWindow("Test", 0, 0, 540, 960, SDL_WINDOW_HIDDEN), &SDL_DestroyWindow);
    ASSERT_TRUE(window) << SDL_GetError();
    const std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> card(
        SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED), &SDL_DestroyRenderer);
    if (!card) GTEST_SKIP() << "This machine has no renderer of a card's.";
    if (!CardTargets::IsStandIn(card.get())) GTEST_SKIP() << "Only the card's stand-in keeps its lists in the process.";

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
    CardTargets targets(card.get());
    const auto frame = [&](int count) {
        targets.Switch(target.get());
        for (int picture = 0; picture < count; ++picture) {
            const SDL_Rect at{picture % 30 * 18, picture / 30 * 18, Side, Side};
            targets.Drawing(pictures[std::size_t(picture)].get());
            SDL_RenderCopy(card.get(), pictures[std::size_t(picture)].get(), nullptr, &at);
        }
        targets.Switch(nullptr);
    };
    // The stand-in's first frame makes what it keeps for good, its drawing's code among it, and leaves little room in
    // the heap that a later frame could take without growing it.
    frame(2);
    EXPECT_LT(HeapHighWater::During([&] { frame(Count); }), std::size_t{4} << 20);
}

} // namespace
} // namespace Platform
