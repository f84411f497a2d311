#pragma once

#include "game/Puzzle/Stage/PuzzleJson.h"
#include "tests/game/Puzzle/SuspendRig.h"

namespace Orlep::Puzzle {

// What the puzzle's fuzzers do with an input, and the tests with their corpus. Each is true when the input gave a
// board. Anything but that or a clear refusal is a fault.

/// A board that was accepted must also survive a few passes.
inline void Exercise(PuzzleController& controller) {
    controller.Hint();
    controller.Resolve();
    controller.SettleWithoutView();
    controller.GenerateBonusItem(controller.GetPuzzleData().reserveUseItemList);
    controller.ResolveAllItem();
    controller.SettleWithoutView();
}

inline bool FeedStage(std::string_view text) {
    HeadlessPuzzle game(1);
    try {
        game.controller().Create(ReadStage(text));
    } catch (const std::runtime_error&) {
        return false;
    }
    Exercise(game.controller());
    return true;
}

/// Takes the input both as the file's bytes and as what the file deciphers to.
inline bool FeedSuspendFile(std::string_view text) {
    SuspendRig rig;
    bool accepted = false;
    for (const std::string& content : {std::string(text), rig.crypt.Encrypt(text)}) {
        rig.files.Write(SuspendRig::Path, content);
        if (!rig.game.controller().Load()) continue;
        Exercise(rig.game.controller());
        accepted = true;
    }
    return accepted;
}

} // namespace Orlep::Puzzle
