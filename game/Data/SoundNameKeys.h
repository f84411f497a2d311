#pragma once

/// The sound assets that the screens play, by use. Several uses share a sound.
namespace Orlep::SoundNameKeys {

inline constexpr const char* bgmTitle = "BGM_Title";
inline constexpr const char* bgmEnding = "BGM_Title";
inline constexpr const char* bgmCandySpring = "BGM_CandySpring";
inline constexpr const char* bgmCandySummer = "BGM_CandySummer";
inline constexpr const char* bgmCandyFall = "BGM_CandyFall";
inline constexpr const char* bgmCandyWinter = "BGM_CandyWinter";
inline constexpr const char* bgmPuzzle = "BGM_Puzzle";
inline constexpr const char* bgmScenario = "BGM_Scenario";

inline constexpr const char* seClick = "SE_Click";
inline constexpr const char* seCancel = "SE_Cancel";
inline constexpr const char* seCoin = "SE_Coin";
inline constexpr const char* seStoryPoint = "SYS_012";
inline constexpr const char* seNewCustomer = "SE_NewCustomer";
inline constexpr const char* seTalk = "SE_TaklNext";
inline constexpr const char* sePuzzleCongratulations = "SE_PuzzleCongratulations";
inline constexpr const char* seStamp = "SE_Stamp";
inline constexpr const char* seTapCustomer = "SE_TapCustomer";
inline constexpr const char* seTurnGacha = "SYS_011";
inline constexpr const char* seGetGacha = "SYS_015";
inline constexpr const char* seInformation = "SYS_023";
inline constexpr const char* seCollectionPaging = "SYS_009";
inline constexpr const char* seHelpPaging = "SYS_009";
inline constexpr const char* seStoryPaging = "SYS_004";
inline constexpr const char* seViewModal = "SYS_024";
inline constexpr const char* seAddMove = "PZL_114";
inline constexpr const char* seAddFacility = "JINGLE_005";

} // namespace Orlep::SoundNameKeys
