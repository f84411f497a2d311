#pragma once

#include "game/Data/Season.h"

/// Which season's picture of a speaker there is to show.
namespace Orlep::StoryDress {

inline constexpr int Grandma = 1;
inline constexpr int Hina = 3;
inline constexpr int Tobeli = 12;
inline constexpr int Seiji = 13;

/// On the stage. Only Hina has autumn clothes; the others wear those of spring.
constexpr Season OfSpeaker(int characterId, Season lineSeason, Season episodeSeason) {
    if (characterId == Hina && (lineSeason == Season::Fall || episodeSeason == Season::Fall)) return Season::Fall;
    const Season season = lineSeason == Season::Empty ? episodeSeason : lineSeason;
    return season == Season::Summer || season == Season::Winter ? season : Season::Spring;
}

/// On an episode's banner, where three of them look the same all year.
constexpr Season OfBanner(int characterId, Season episodeSeason) {
    if (characterId == Grandma || characterId == Tobeli || characterId == Seiji) return Season::Spring;
    return OfSpeaker(characterId, Season::Empty, episodeSeason);
}

} // namespace Orlep::StoryDress
