#include "game/Screens/Puzzle/PuzzleAudioController.h"

#include "engine/Core/FrameLoop.h"
#include "framework/Audio/IAudioPlayer.h"
#include "game/Data/SoundNameKeys.h"

#include <algorithm>
#include <limits>

namespace Orlep::Puzzle {
namespace {

struct Limit {
    std::string_view name;
    std::size_t maxPlayCount = 3;
    double cooldown = 0;
};

constexpr Limit Limits[] = {
    {SoundNameKeys::seMatch, 5, 0.02}, {SoundNameKeys::seSwap, 1},           {SoundNameKeys::seSwapUndone, 1},
    {SoundNameKeys::seGrass, 8},       {SoundNameKeys::seCoinCollected, 30}, {SoundNameKeys::seItemAppears, 1},
};

/// How long a play counts as running, whatever the length of its sound.
constexpr double HoldSeconds = 0.5;

Limit LimitOf(std::string_view name) {
    const Limit* found = std::ranges::find(Limits, name, &Limit::name);
    return found == std::end(Limits) ? Limit{name} : *found;
}

} // namespace

void PuzzleAudioController::PlaySE(std::string_view seName, bool loop) {
    if (seName.empty()) return;
    const Limit limit = LimitOf(seName);
    const double now = m_Loop.time();
    Plays& plays = m_Plays[std::string(seName)];
    std::erase_if(plays.ends, [now](double end) { return end <= now; });
    const bool tooSoon = !plays.ends.empty() && now - plays.lastStart < limit.cooldown;
    if (tooSoon || plays.ends.size() >= limit.maxPlayCount) return;

    plays.lastStart = now;
    plays.ends.push_back(loop ? std::numeric_limits<double>::infinity() : now + HoldSeconds);
    m_AudioPlayer.PlaySE(seName, loop);
}

void PuzzleAudioController::Prepare(std::string_view seName) {
    // Asked for by each piece's view as it is made, most of them asked for already: looked up before a name is made.
    if (seName.empty() || m_Prepared.contains(seName)) return;
    m_Prepared.emplace(seName);
    m_AudioPlayer.Preload(std::string(seName)).Forget();
}

} // namespace Orlep::Puzzle
