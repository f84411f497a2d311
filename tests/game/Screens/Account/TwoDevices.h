/*
 * Sets up two games that share a back end and offers the moves of a handover between them: the old
 * device issues a code, the new one types it in and imports, and each closes the message that
 * follows. The static forms serve tests that bring games of their own, while the others work on
 * the pair and its `code`. The checks read the saved game, not the screen.
 */
#pragma once

#include "engine/Ui/TextField.h"
#include "game/Screens/Account/Handover/MigrationCodeData.h"
#include "tests/support/TitleSteps.h"

namespace Orlep {

/// Two games on one back end, each on its title page with an account of its own.
struct TwoDevices {
    // The stages differ so that a save shows whose progress it has, and neither is 1, which marks
    // a new game.
    static constexpr int OldStage = 40;
    static constexpr int NewStage = 7;
    static constexpr double KeepAliveSeconds = 30;

    TestGame oldDevice;
    TestGame newDevice;
    std::string oldId;
    std::string newId;
    MigrationCodeData code;

    TwoDevices() {
        oldId = SetUp(oldDevice, OldStage);
        // Has to come before the new device's `SetUp`, so that its account is made on the back end
        // that both share.
        newDevice.JoinBackendOf(oldDevice);
        newId = SetUp(newDevice, NewStage);
    }

    static MigrationCodeData IssueCode(TestGame& game) {
        game.Do("tap MigrationButton\n tap ToButton\n tap YesButton");
        return ReadCode(game);
    }
    void IssueCode() { code = IssueCode(oldDevice); }

    // Only waits and reads, so it can be called again to see whether the code on show is still the
    // same.
    static MigrationCodeData ReadCode(TestGame& game) {
        game.WaitFor(ModalIndex::MigrationTransfer);
        return {game.TextOf("MigrationTransferView/UserIdText"), game.TextOf("PasswordText")};
    }

    /// Types over whatever the fields hold.
    static void Enter(TestGame& game, const MigrationCodeData& typed) {
        game.Do("tap MigrationButton\n tap FromButton\n wait UserIdInput");
        for (const auto& [field, text] : {std::pair{"UserIdInput", typed.userId}, {"PasswordInput", typed.password}}) {
            game.NodeNamed(field).Get<Engine::TextField>()->SetText("");
            game.Tap(field);
            game.Type(text);
        }
    }
    void Enter(const MigrationCodeData& typed) { Enter(newDevice, typed); }

    /// Yields the message.
    std::string Import(const MigrationCodeData& typed) {
        Enter(typed);
        newDevice.Tap("ImportButton");
        return CloseMessage(newDevice);
    }

    // The text is read before the tap, which closes the dialog that holds it.
    static std::string CloseMessage(TestGame& game) {
        game.WaitFor(ModalIndex::MigrationMessage);
        std::string message = game.TextOf("MessageText");
        game.Tap("OKButton");
        return message;
    }

    // Asks for the id and the progress together: the right account with its stages lost does not
    // count as held.
    static bool Holds(TestGame& game, const std::string& playerId, int stageNum) {
        const SaveData save = TitleSteps::SavedGame(game);
        return save.serverData->playerId == playerId && TitleSteps::HasPlayedUpTo(save, stageNum);
    }

    // Always compares with the old device's first id, whichever game is passed. A fresh id with
    // stage 40 still in the save is not a new game.
    bool IsNewGame(TestGame& game) const {
        const SaveData save = TitleSteps::SavedGame(game);
        return save.serverData->playerId != oldId && save.playerData.stageNum == 1;
    }

private:
    static std::string SetUp(TestGame& game, int stageNum) {
        game.options().fps = TitleSteps::QuickFps;
        TitleSteps::ReachTitle(game);
        TitleSteps::PlayUpTo(game, stageNum);
        return TitleSteps::Identity(game).playerId;
    }
};

} // namespace Orlep
