#pragma once

#include "tests/support/GameTest.h"

#include <optional>

namespace Orlep {

/// Something that goes wrong on a device during one step of a handover or a deletion.
struct Mishap {
    const char* name;
    /// Without one, and unless the network is lost, the game is killed.
    std::optional<Platform::Fault> fault{};
    bool losesNetwork = false;

    /// Runs a step, with the mishap beginning at its `moment`-th chance: a file operation for the faults that count
    /// those, else a frame. The step lasts until the node `end` shows; its first frame lifts the finger if `releases`.
    /// False when the step was over before the moment came.
    bool Strike(TestGame& game, int moment, std::string_view end, bool releases) const {
        using enum Platform::Fault;
        const bool countsFiles = fault == FileKill || fault == FileFail;
        if (countsFiles) game.faults().Set(*fault, moment + 1);

        for (int frame = 0; !game.IsShown(end); ++frame) {
            if (frame > MostFrames) throw DriveError("The step does not end");
            const bool isDue = !countsFiles && frame == moment;
            if (isDue) Begin(game);
            frame == 0 && releases ? game.Release() : game.Frames();
            if (isDue || (countsFiles && !game.faults().IsOn(*fault))) return true;
        }
        return false;
    }

private:
    static constexpr int MostFrames = 100;

    void Begin(TestGame& game) const {
        if (fault) {
            game.faults().Set(*fault);
        } else if (losesNetwork) {
            game.SetOnline(false);
        } else {
            game.Kill();
        }
    }
};

inline const Mishap DeviceMishaps[] = {
    {"Kill"},
    {"KillInAWrite", Platform::Fault::FileKill},
    {"FailedWrite", Platform::Fault::FileFail},
    {"FullDisk", Platform::Fault::DiskFull},
};

inline const Mishap NetworkMishaps[] = {
    {.name = "NoNetwork", .losesNetwork = true},
    {"LostReply", Platform::Fault::LostReply},
};

inline void PrintTo(const Mishap& mishap, std::ostream* out) {
    *out << mishap.name;
}

} // namespace Orlep
