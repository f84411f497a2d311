#pragma once

#include "game/Puzzle/Board/PuzzleData.h"
#include "game/Puzzle/Stage/IPuzzleSaveDataManager.h"

namespace Orlep::Puzzle {

/// Keeps nothing, so that a test play from the stage editor, or a bot's game, leaves no suspend file.
class MockPuzzleSaveDataManager final : public IPuzzleSaveDataManager {
public:
    bool Save(const PuzzleData&) override { return true; }
    std::unique_ptr<PuzzleData> Load() override { return nullptr; }
    void Clear() override {}
    bool Exists() override { return false; }
};

} // namespace Orlep::Puzzle
