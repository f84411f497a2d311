#include "tools/Bake/Score.h"

#include "tools/Bake/Expression.h"

#include <fmt/core.h>

#include <algorithm>
#include <sstream>

namespace Bake {

namespace {

constexpr const char* SoundFont = "/usr/share/sounds/sf3/FluidR3Mono_GM.sf3";
/// An hour: no tune of the game comes near it, and the samples of a longer one would not fit in memory.
constexpr double LongestTune = 3600;

double ParseFraction(std::string_view text) {
    const size_t slash = text.find('/');
    const double numerator = slash == std::string_view::npos ? 0 : ToNumber(text.substr(0, slash));
    const double denominator = slash == std::string_view::npos ? 0 : ToNumber(text.substr(slash + 1));
    // A length of nothing would leave the tune no samples to loop.
    if (numerator <= 0 || denominator <= 0) throw Error(fmt::format("'{}' is no fraction above 0", text));
    return numerator / denominator;
}

/// From a tempo such as "1/4=96".
double SecondsPerWholeNote(std::string_view tempo) {
    constexpr double Minute = 60;
    const size_t equals = tempo.find('=');
    if (equals == std::string_view::npos) throw Error("the score needs a tempo such as Q:1/4=96");
    const double beats = ToNumber(tempo.substr(equals + 1));
    if (beats <= 0) throw Error(fmt::format("the tempo '{}' has no beats", tempo));
    return Minute / beats / ParseFraction(tempo.substr(0, equals));
}

} // namespace

double ScoreSeconds(const std::string& abc) {
    std::map<char, std::string> fields;
    std::map<std::string, long> barsByVoice;
    std::istringstream lines(abc);
    for (std::string line; std::getline(lines, line);) {
        line = line.substr(0, line.find('%'));
        if (line.size() > 1 && line[1] == ':')
            fields[line[0]] = line.substr(2);
        else if (!line.empty())
            barsByVoice[fields['V']] += std::ranges::count(line, '|');
    }

    const long bars = barsByVoice.empty() ? 0 : barsByVoice.begin()->second;
    if (bars == 0) throw Error("the score has no bars");
    for (const auto& [voice, count] : barsByVoice) {
        if (count != bars) throw Error(fmt::format("voice {} has {} bars, not {}", voice, count, bars));
    }
    const double seconds = static_cast<double>(bars) * ParseFraction(fields['M']) * SecondsPerWholeNote(fields['Q']);
    if (seconds > LongestTune)
        throw Error(fmt::format("the score lasts {} seconds; its metre or tempo is amiss", seconds));
    return seconds;
}

Wave Perform(const Path& abcFile, const Cache& cache) {
    const Cache::Scratch midi(cache, ".mid");
    const Cache::Scratch raw(cache, ".f32");
    // abc2midi reports a wrong bar or note and still succeeds, so its words decide.
    const std::string report = Run({"abc2midi", abcFile.string(), "-o", midi.path().string()});
    if (report.find("Error") != std::string::npos || report.find("Warning") != std::string::npos) throw Error(report);

    // The font's samples are mono: the reverb's two sides, kept apart, give the room its width.
    Run({"fluidsynth", "-niq", "--gain=0.5", "--chorus=0", fmt::format("--sample-rate={}", Wave::Rate),
         "-osynth.dynamic-sample-loading=1", "-osynth.reverb.room-size=0.55", "-osynth.reverb.width=1",
         "--audio-file-type=raw", "--audio-file-format=float", "--fast-render=" + raw.path().string(), SoundFont,
         midi.path().string()});
    return Wave::Load(raw.path(), 2);
}

} // namespace Bake
