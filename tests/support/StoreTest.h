#pragma once

#include "game/Save/ISaveDataAccessor.h"
#include "tests/support/GameTest.h"
#include "tools/Drive/StoreProgress.h"

namespace Orlep {

/// A test that begins in the store, with the progress that it needs:
///
///     EnterStore({.stageNum = 30, .coins = 900, .hearts = 0});
///     EnterStore({.edit = [](SaveData& save) { save.playerData.streakNum = 2; }});
class StoreTest : public GameTest {
protected:
    /// What the file holds now.
    SaveData SavedGame() { return *Get<ISaveDataAccessor>().Load(true); }
};

} // namespace Orlep
