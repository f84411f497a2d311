/*
 * Builds the win rate picture as SVG text. PlotWinRate draws the grid first, then for each level
 * the shaded bands from BandOf, the dots read from the results and a label, so later parts lie on
 * top. Stage numbers serve directly as x, and YOf turns rates into y.
 */
#include "tools/Stages/WinRatePlot.h"

#include "game/Data/ConstantParams.h"
#include "game/Data/EnumName.h"
#include "tools/Stages/Pacing.h"

#include <fmt/core.h>

#include <sstream>

namespace Orlep::Stages {

namespace {

// A stage is one pixel wide.
constexpr int Width = ConstantParams::s_LAST_NORMAL_STAGE;
constexpr int Height = 400;
constexpr int Margin = 50;
constexpr int LegendWidth = 60;
constexpr int Divisions = 10;

// The colour is set on the group around a level, and its shades, dots and label inherit it.
struct Series {
    DifficultyLevel level;
    const char* colour;
};

constexpr Series AllSeries[] = {
    {DifficultyLevel::Normal, "#3f8f3a"}, {DifficultyLevel::Hard, "#d9702a"}, {DifficultyLevel::SuperHard, "#8a45c0"}};

// In SVG y grows downwards, so a rate of 1 is at the top: 0.9 gives 40.
double YOf(double rate) {
    return Height * (1 - rate);
}

// The text goes in unescaped and so must not contain markup characters.
std::string Label(double x, double y, std::string_view anchor, std::string_view text) {
    return fmt::format(R"(<text x="{:.0f}" y="{:.0f}" dy="4" text-anchor="{}">{}</text>)", x, y, anchor, text) + "\n";
}

std::string Axes() {
    constexpr int LabelGap = 8;
    std::string svg;
    // Each step draws one vertical and one horizontal line. Step 3 has y = 120 and the label 70%.
    for (int i = 0; i <= Divisions; ++i) {
        const int x = Width * i / Divisions;
        const int y = Height * i / Divisions;
        svg += fmt::format(R"(<path d="M{} 0V{}M0 {}H{}" stroke="#ddd"/>)", x, Height, y, Width);
        svg += Label(x, Height + 2 * LabelGap, "middle", std::to_string(x));
        svg += Label(-LabelGap, y, "end", fmt::format("{}%", 100 - 100 * i / Divisions));
    }
    return svg + Label(Width / 2.0, -Margin / 2.0, "middle", "Games that the bot wins, by stage number");
}

std::string Shade(int firstStage, int lastStage, DifficultyLevel level) {
    // The band of the first stage stands for the whole range, so a range must not cross
    // LastGentleStage. Stages 1 to 20 fill x from 0 to 20 and y from 0 to 40.
    const Band band = BandOf(firstStage, level);
    return fmt::format(R"(<path d="M{0} {2:.0f}H{1}V{3:.0f}H{0}z" opacity=".12"/>)", firstStage - 1, lastStage,
                       YOf(band.high), YOf(band.low));
}

std::string Dots(const std::string& results, DifficultyLevel level) {
    std::string path;
    std::istringstream lines(results);
    for (std::string line; std::getline(lines, line);) {
        int stage = 0;
        double plays = 0;
        double wins = 0;
        std::string levelName;
        // Lines that do not parse or belong to another level are skipped. 150 wins in 200 plays
        // land at y = 100; the tiny stroke with round ends shows as a dot.
        if (std::istringstream(line) >> stage >> plays >> wins >> levelName && levelName == NameOf(level))
            path += fmt::format("M{} {:.0f}h.1", stage, YOf(wins / plays));
    }
    return fmt::format(R"(<path d="{}" stroke="currentColor" stroke-width="4" stroke-linecap="round"/>)", path);
}

} // namespace

std::string PlotWinRate(const std::string& results) {
    // The view starts at minus the margin, which puts the plot's own corner at 0, 0.
    std::string svg = fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="{0} {0} {1} {2}" font-family="sans-serif" font-size="13">)"
        R"(<rect x="{0}" y="{0}" width="{1}" height="{2}" fill="#fff"/>)",
        -Margin, Width + 2 * Margin + LegendWidth, Height + 2 * Margin);
    svg += Axes();
    for (const auto& [level, colour] : AllSeries) {
        const Band band = BandOf(Width, level);
        svg += fmt::format(R"(<g color="{0}" fill="{0}">)", colour);
        // The gentle band is the same for all three levels, so it is shaded once.
        if (level == DifficultyLevel::Normal) svg += Shade(1, LastGentleStage, level);
        svg += Shade(LastGentleStage + 1, Width, level) + Dots(results, level);
        // The label sits level with the middle of its band: for Normal 0.725, so y = 110.
        svg += Label(Width + Divisions, YOf((band.low + band.high) / 2), "start", NameOf(level)) + "</g>\n";
    }
    return svg + "</svg>\n";
}

} // namespace Orlep::Stages
