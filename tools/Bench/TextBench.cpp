#include "engine/Ui/TextLayout.h"
#include "platform/Sdl/GlyphAtlas.h"
#include "platform/Sdl/SdlFonts.h"

#include <benchmark/benchmark.h>

#include <optional>
#include <string_view>

namespace {

using namespace Platform;

/// A frame that shows a large banner for the first time at one size, as the stage's clear does at each size of its
/// shrinking: every letter's fill, its outline hollowed by the fill, and its shadow hollowed by the outline, from a
/// new atlas. The argument is the size in pixels; the outline is a tenth of it, as the banner's is. The CPU time is the
/// game thread's: a new atlas clears its first page on another thread, which the real time waits for.
void LargeTextFirstFrame(benchmark::State& state) {
    SdlFonts fonts;
    const int size = static_cast<int>(state.range(0));
    const float outline = float(size) / 10;
    const int down = size / 12;
    constexpr std::u32string_view Letters = U"Stage clear!";
    for ([[maybe_unused]] auto run : state) {
        GlyphAtlas atlas(fonts);
        atlas.BeginFrame();
        for (const char32_t letter : Letters) {
            const Engine::Glyph glyph = fonts.Find(letter, Engine::FontWeight::Heavy);
            atlas.Find(glyph, size, outline, GlyphAtlas::Cover{outline, 0, down});
            atlas.Find(glyph, size, outline, GlyphAtlas::Cover{});
            benchmark::DoNotOptimize(atlas.Find(glyph, size, 0));
        }
    }
}
BENCHMARK(LargeTextFirstFrame)->Arg(56)->Arg(152)->Arg(400)->Unit(benchmark::kMillisecond);

constexpr std::string_view Paragraph = "Swap two neighbouring sweets to line up three of a kind. Colours that match "
                                       "disappear, and the sweets above fall into their place.";

/// Laying out a paragraph of a help page, with the fonts' measures already known (`warm:1`) or not.
void ParagraphLayout(benchmark::State& state) {
    const bool isWarm = state.range(0) != 0;
    const std::vector<Engine::RichCharacter> text = Engine::ParseRichText(Paragraph);
    const Engine::TextFormat format{.size = 40, .minSize = 30};
    SdlFonts warm;
    for ([[maybe_unused]] auto run : state) {
        std::optional<SdlFonts> cold;
        if (!isWarm) {
            // Open, as the game's are, but without the measures of these letters.
            state.PauseTiming();
            cold.emplace();
            const Engine::Glyph x = cold->Find(U'x', Engine::FontWeight::Bold);
            cold->Kerning(x, x);
            state.ResumeTiming();
        }
        benchmark::DoNotOptimize(Engine::LayOutText(text, format, {900, 300}, cold ? *cold : warm));
    }
}
BENCHMARK(ParagraphLayout)->ArgName("warm")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
