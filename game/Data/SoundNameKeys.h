/*
 * Gives each use of a sound a constant of its own, whose value is the asset's name as text.
 * Callers name the use, so the sound behind it can be changed here without touching them. Two uses
 * with the same value stay independent: changing one leaves the other as it is. The compiler can't
 * check the texts against the assets, so a misspelt name still builds.
 */
#pragma once

/// The sound assets that the screens play, by use. Several uses share a sound.
namespace Orlep::SoundNameKeys {

inline constexpr const char* bgmTitle = "BGM_Title";
// Same track as bgmTitle; a separate ending track would change only this line.
inline constexpr const char* bgmEnding = "BGM_Title";
// One track for each of the four named seasons. Season::Empty has none, so code that picks by
// season must settle that case itself.
inline constexpr const char* bgmCandySpring = "BGM_CandySpring";
inline constexpr const char* bgmCandySummer = "BGM_CandySummer";
inline constexpr const char* bgmCandyFall = "BGM_CandyFall";
inline constexpr const char* bgmCandyWinter = "BGM_CandyWinter";
inline constexpr const char* bgmPuzzle = "BGM_Puzzle";
inline constexpr const char* bgmScenario = "BGM_Scenario";

inline constexpr const char* seClick = "SE_Click";
inline constexpr const char* seCancel = "SE_Cancel";
inline constexpr const char* seCoin = "SE_Coin";
// The prefix of a value doesn't follow from the constant's name: effects here use SE_, SYS_, PZL_
// and JINGLE_ names side by side, so look the value up instead of deriving it.
inline constexpr const char* seStoryPoint = "SYS_012";
inline constexpr const char* seNewCustomer = "SE_NewCustomer";
inline constexpr const char* seTalk = "SE_TaklNext";
inline constexpr const char* sePuzzleCongratulations = "SE_PuzzleCongratulations";
inline constexpr const char* seStamp = "SE_Stamp";
inline constexpr const char* seTapCustomer = "SE_TapCustomer";
inline constexpr const char* seTurnGacha = "SYS_011";
inline constexpr const char* seGetGacha = "SYS_015";
inline constexpr const char* seInformation = "SYS_023";
// Shares SYS_009 with seHelpPaging, while seStoryPaging has a sound of its own.
inline constexpr const char* seCollectionPaging = "SYS_009";
inline constexpr const char* seHelpPaging = "SYS_009";
inline constexpr const char* seStoryPaging = "SYS_004";
inline constexpr const char* seViewModal = "SYS_024";
inline constexpr const char* seAddMove = "PZL_114";
inline constexpr const char* seAddFacility = "JINGLE_005";

// The puzzle screen: the board, its items and obstacles, and its start and end.
inline constexpr const char* seSplash = "SE_Splash";
inline constexpr const char* sePuzzleClear = "SE_PuzzleClear";
inline constexpr const char* sePuzzleFailed = "PZL_112";
inline constexpr const char* seMatch = "PZL_002";
// Differs from seMatch only by the final B; without it a swap would sound like a match.
inline constexpr const char* seSwap = "PZL_002B";
inline constexpr const char* seSwapUndone = "PZL_116";
inline constexpr const char* seMakeRainbow = "PZL_004";
inline constexpr const char* seMakeMissile = "PZL_005";
inline constexpr const char* seMakeBomb = "PZL_006";
inline constexpr const char* seMakeRocket = "PZL_007";
inline constexpr const char* seRocketBurst = "PZL_009";
inline constexpr const char* seBombBurst = "PZL_010";
inline constexpr const char* seRainbowBurst = "PZL_011";
inline constexpr const char* seMissileLeaves = "PZL_201";
inline constexpr const char* seMissileLands = "PZL_202";
// Hammer, bow and fireworks each have a pair under one number, _01 for the first step and _02 for
// the second.
inline constexpr const char* seHammerSwing = "PZL_019_01";
inline constexpr const char* seHammerStrike = "PZL_019_02";
inline constexpr const char* seBowDraw = "PZL_020_01";
inline constexpr const char* seBowShoot = "PZL_020_02";
inline constexpr const char* seFireworksFuse = "PZL_021_01";
inline constexpr const char* seFireworksLaunch = "PZL_021_02";
inline constexpr const char* seItemAppears = "PZL_023";
inline constexpr const char* seGrandmaThrows = "PZL_027";
inline constexpr const char* seRainbowsMerge = "PZL_101";
inline constexpr const char* seRainbowsBurst = "PZL_106";
// Numbers don't pair up by event: the bombs merge with 210 but blast with 108.
inline constexpr const char* seBombsMerge = "PZL_210";
inline constexpr const char* seBombsBlast = "PZL_108";
inline constexpr const char* seRocketWithBomb = "PZL_109";
inline constexpr const char* seMissileWithBomb = "PZL_209";
inline constexpr const char* seItemsMerge = "PZL_220";
inline constexpr const char* seCoinCollected = "PZL_205";
inline constexpr const char* seClearFirework = "PZL_222";
inline constexpr const char* sePostbox = "GIM_007";
inline constexpr const char* seGrass = "GIM_008";
inline constexpr const char* seBubbleSpreads = "GIM_024";
inline constexpr const char* seCurtainCounts = "GIM_029";
inline constexpr const char* seMakerHit = "GIM_031";
// Told apart from seMakerHit only by the final B.
inline constexpr const char* seMakerFills = "GIM_031B";
inline constexpr const char* seMakerRunsOut = "GIM_032";
inline constexpr const char* seTeacupHit = "GIM_034";
inline constexpr const char* seFossilHit = "GIM_037";

} // namespace Orlep::SoundNameKeys
