/*
 * Sweeps a mishap through the steps of a handover, one moment at a time, and checks after each
 * strike that the account has one holder. A step function takes a new pair of devices to the edge
 * of the step and returns the device to strike. The mishap then comes at moment 0, 1, 2 and so on,
 * until the step ends before it. Each round finishes by playing on and restarting both devices,
 * and the verdict is read from their saves.
 */
#include "tests/game/Screens/Account/Mishaps.h"
#include "tests/game/Screens/Account/TwoDevices.h"

namespace Orlep {
namespace {

using namespace TitleSteps;

/// A step of a handover: `begin` leads up to it, presses its button if it has one, and names the device on which it
/// runs.
struct Step {
    const char* name;
    TestGame& (*begin)(TwoDevices&);
    /// The node that shows when it is over.
    const char* end;
};

void PrintTo(const Step& step, std::ostream* out) {
    *out << step.name;
}

// Leaves the finger down: `Strike` lifts it in its first frame, so moment 0 falls on the very
// frame in which the button takes effect.
TestGame& Pressing(TestGame& game, std::string_view button) {
    game.Press(button);
    return game;
}

void MoveAccount(TwoDevices& both) {
    both.IssueCode();
    both.Import(both.code);
}

TestGame& Issue(TwoDevices& both) {
    both.oldDevice.Do("tap MigrationButton\n tap ToButton");
    return Pressing(both.oldDevice, "YesButton");
}

TestGame& Import(TwoDevices& both) {
    both.IssueCode();
    both.Enter(both.code);
    return Pressing(both.newDevice, "ImportButton");
}

TestGame& SettleImport(TwoDevices& both) {
    // The import's reply is lost, so the new device cannot know that the account is its own. The
    // kill then makes its next start the step that has to settle this.
    both.newDevice.faults().Set(Platform::Fault::LostReply, 1);
    MoveAccount(both);
    both.newDevice.Kill();
    return Pressing(both.newDevice, "SplashButton");
}

TestGame& KeepAlive(TwoDevices& both) {
    MoveAccount(both);
    // Stops at 29.2 of the 30 seconds, so that the next keep-alive call falls within the frames
    // that are swept.
    both.oldDevice.PassSeconds(TwoDevices::KeepAliveSeconds - 0.8);
    return both.oldDevice;
}

TestGame& CancelTooLate(TwoDevices& both) {
    MoveAccount(both);
    both.oldDevice.Back();
    return Pressing(both.oldDevice, "YesButton");
}

TestGame& LoginOfOldDevice(TwoDevices& both) {
    MoveAccount(both);
    both.oldDevice.Kill();
    return Pressing(both.oldDevice, "SplashButton");
}

const Step Steps[] = {
    {"Issue", Issue, "PasswordText"},
    {"Import", Import, "OKButton"},
    {"SettleImport", SettleImport, "TitleView"},
    {"KeepAlive", KeepAlive, "OKButton"},
    {"CancelTooLate", CancelTooLate, "OKButton"},
    {"LoginOfOldDevice", LoginOfOldDevice, "TitleView"},
};

/// Closes what the mishap has brought up and lets the game go on under it, as a player would.
void CarryOn(TestGame& game) {
    // Each button has a second to come up and is passed over if it cannot be touched. The refusals
    // stand on both sides of the message, as a confirmation may come before it or after it.
    for (const char* button : {"ConfirmModalView/NoButton", "ConfirmModalView/NoButton", "OKButton",
                               "ConfirmModalView/NoButton", "ConfirmModalView/NoButton"}) {
        game.PassSeconds(1);
        if (game.CanTouch(button)) game.Tap(button);
    }
    game.WaitUntil([&] { return !game.state().touchable.empty(); }, "anything to be touchable", 10);
    game.PassSeconds(4);
}

void ExpectOneHolder(TwoDevices& both) {
    RestartHealthy(both.oldDevice);
    RestartHealthy(both.newDevice);
    // Two outcomes are right: the account has moved and the old device has begun anew, or nothing
    // has moved and each device still has its own id and stage.
    if (TwoDevices::Holds(both.newDevice, both.oldId, TwoDevices::OldStage)) {
        EXPECT_TRUE(both.IsNewGame(both.oldDevice)) << "both hold the account";
    } else {
        EXPECT_TRUE(TwoDevices::Holds(both.oldDevice, both.oldId, TwoDevices::OldStage)) << "the account is lost";
        EXPECT_TRUE(TwoDevices::Holds(both.newDevice, both.newId, TwoDevices::NewStage)) << "its own game is lost";
    }
    // Holds for either outcome: an import may not stay half done after a healthy restart.
    EXPECT_EQ(Identity(both.newDevice).migrationState, ServerData::MigrationState::None);
}

class HandoverSweepTest : public testing::TestWithParam<std::tuple<Step, Mishap>> {};

TEST_P(HandoverSweepTest, LeavesExactlyOneDeviceWithTheAccount) {
    const auto& [step, mishap] = GetParam();
    bool hasStruck = true;
    // If the end shows after 12 frames, moments 0 to 11 strike and moment 12 does not. That last,
    // undisturbed round is still checked before the loop ends.
    for (int moment = 0; hasStruck; ++moment) {
        SCOPED_TRACE(testing::Message() << "at moment " << moment);
        TwoDevices both;
        TestGame& game = step.begin(both);
        hasStruck = mishap.Strike(game, moment, step.end, true);
        CarryOn(game);
        ExpectOneHolder(both);
    }
}

// Gives names such as `KeepAlive_LostReply`; GoogleTest accepts only letters, digits and
// underscores here, so the names in both tables must keep to those.
std::string CaseName(const testing::TestParamInfo<HandoverSweepTest::ParamType>& info) {
    return std::string(std::get<Step>(info.param).name) + "_" + std::get<Mishap>(info.param).name;
}

INSTANTIATE_TEST_SUITE_P(Device, HandoverSweepTest,
                         testing::Combine(testing::ValuesIn(Steps), testing::ValuesIn(DeviceMishaps)), CaseName);
INSTANTIATE_TEST_SUITE_P(Network, HandoverSweepTest,
                         testing::Combine(testing::ValuesIn(Steps), testing::ValuesIn(NetworkMishaps)), CaseName);

} // namespace
} // namespace Orlep
