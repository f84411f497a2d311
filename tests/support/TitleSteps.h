#pragma once

#include "game/Data/SaveData.h"
#include "tests/support/GameTest.h"

/// What the tests of the title and of the account do on a device.
namespace Orlep::TitleSteps {

/// These tests start the game hundreds of times, and care little for what happens between two frames.
inline constexpr int QuickFps = 10;

/// From a start of the game, or of the splash, until the title page has opened. A dialog may be above it.
void ReachTitle(TestGame& game);
/// The same after a restart with the network back and no faults.
void RestartHealthy(TestGame& game);
/// From the title page into the game scene, agreeing to everything. Yields the dialogs that came.
std::vector<ModalIndex> WalkIntoGame(TestGame& game);

ServerData& Identity(TestGame& game);
/// What the file holds. The record that the game has cached is left alone.
SaveData SavedGame(TestGame& game);

/// On the title: saves and logs progress as if the player had come back from so many stages, and restarts.
void PlayUpTo(TestGame& game, int stageNum);
/// Whether the record has all that PlayUpTo gave.
bool HasPlayedUpTo(const SaveData& save, int stageNum);

/// Waits for the save error and closes it without trying again.
void DismissSaveError(TestGame& game);

} // namespace Orlep::TitleSteps
