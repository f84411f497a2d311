#include "engine/Services/IApplication.h"
#include "game/Puzzle/Stage/PuzzleJson.h"
#include "tests/support/BoardTest.h"

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <optional>

namespace Orlep {
namespace {

constexpr int StageNum = 3;
/// Enough for a continue.
constexpr int Coins = 5000;

/// A stage of the real game, entered from the store by the start dialog, which takes a heart.
class CheckpointTest : public Puzzle::BoardTest {
protected:
    /// A swap clears a goal of three.
    void EnterStage(int hammers, int goal = 3) {
        TapPlay(hammers, goal);
        WaitUntil([&] { return CanMove(); }, "the first move");
    }

    void TapPlay(int hammers, int goal, std::optional<int> killAtWrite = {}, bool withRocket = false) {
        const auto stage = Puzzle::StageFromText({"1 2 1 5", "3 1 4 5", "2 4 3 6"}, {{PieceType::Piece01, goal}});
        Overlay("PuzzleStage/000003.json", Puzzle::WriteStage(stage, Puzzle::JsonStyle::Compact));
        EnterStore({.stageNum = StageNum, .coins = Coins, .edit = [hammers](SaveData& save) {
                        save.itemStockData.activeHammer = hammers;
                        save.itemStockData.supportRocket = 1;
                    }});
        heartsBefore = SavedGame().staminaData.stamina;
        if (killAtWrite) faults().Set(Platform::Fault::FileKill, *killAtWrite);
        Do(withRocket ? "tap PuzzleButton\n tap RocketItem/SelectToggle\n tap PlayButton"
                      : "tap PuzzleButton\n tap PlayButton");
    }

    /// Plays on until the failing write has failed and the frames after it have run, and tells whether it did; or
    /// else until a second after the turn's end. Files written on a thread of their own reach the disk each frame.
    bool FailAWriteAsPlayGoesOn() {
        constexpr int MostFrames = 6000;
        for (int frame = 0, afterTurn = 0; frame < MostFrames && afterTurn < 60; ++frame, afterTurn += CanMove()) {
            SettleFiles();
            if (!faults().IsOn(Platform::Fault::FileFail)) {
                Frames(2);
                return true;
            }
            Frames(1);
        }
        return false;
    }

    /// Fails the first write that the action asks for, then the second and so on, one a run, with the files written
    /// as `writes` says, until the run whose action ends before its failing write: the action tells whether that write
    /// failed, and `judge` looks at each run in which it did. Each run enters the stage anew, and in a window's mode
    /// lets its files settle before the action.
    void ForEachWriteInTurn(DriveOptions::Writes writes, const std::function<void()>& enter,
                            const std::function<bool()>& act, const std::function<void()>& judge) {
        options().writes = writes;
        int failing = 1;
        for (;; ++failing) {
            SCOPED_TRACE(testing::Message() << "write " << failing << " failed");
            enter();
            SettleFiles();
            faults().Set(Platform::Fault::FileFail, failing);
            if (!act()) break;
            judge();
        }
        faults().Clear();
        EXPECT_GE(failing, 3);
    }

    void EnterWithTheHammer() {
        EnterStage(2, 30);
        Tap("UseHammerButton");
    }

    /// For each write in turn of a turn with the hammer.
    void ForEachWriteOfAHammerTurn(DriveOptions::Writes writes, const std::function<void()>& judge) {
        const auto hammer = [&] {
            TapCell({1, 1});
            return FailAWriteAsPlayGoesOn();
        };
        ForEachWriteInTurn(writes, [&] { EnterWithTheHammer(); }, hammer, judge);
    }

    /// The stage's file holds the hammer's effect exactly when the save has spent it.
    void ExpectTheHammerSpentWithItsEffect() {
        const bool isHammered = puzzle().stageTargetList.at(0).count < 30;
        WaitUntil([&] { return SavedGame().itemStockData.activeHammer == (isHammered ? 1 : 2); },
                  "the save that agrees with the board");
    }

    /// A step past the stage's end towards the store: each of the answers that a message open offers, in order, then
    /// the clear's dialog and the offer after it. True once the store is there.
    bool StepTowardsTheStore(std::initializer_list<const char*> answers) {
        for (const char* button : answers)
            if (CanTouch(button)) Tap(button);
        for (const char* button : {"PuzzleClearView/MaskButton", "CloseButton"})
            if (CanTouch(button)) Tap(button);
        return CanTouch("PuzzleButton");
    }

    int heartsBefore = 0;
};

TEST_F(CheckpointTest, AKillAfterATurnGivesBackNeitherTheHammerNorTheHeart) {
    EnterStage(2, 30);
    Tap("UseHammerButton");
    TapCell({1, 1});
    WaitForTurnEnd();
    Do("kill");
    WaitForPage(MenuIndex::Puzzle);
    EXPECT_EQ(SavedGame().itemStockData.activeHammer, 1);
    EXPECT_EQ(SavedGame().staminaData.stamina, heartsBefore - 1);
    EXPECT_EQ(state().hearts, heartsBefore - 1);
}

TEST_F(CheckpointTest, AKillOnceTheStageHasBegunKeepsItsHeartSpent) {
    TapPlay(0, 3);
    WaitUntil([&] { return HasFile("PuzzleSaveData.dat"); }, "the stage's first save");
    Do("kill");
    WaitForPage(MenuIndex::Puzzle);
    EXPECT_EQ(state().hearts, heartsBefore - 1);
    WaitUntil([&] { return SavedGame().staminaData.stamina == heartsBefore - 1; }, "the heart spent in the save");
}

// The stage is written before the save that pays for it, and pays as it resumes when a kill came in between.
TEST_F(CheckpointTest, AKillAtAnyWriteOfTheStartCostsAHeartOnlyForAStageThatGoesOn) {
    int kills = 0;
    for (bool isHit = true; isHit; kills += isHit) {
        SCOPED_TRACE(testing::Message() << "killed at write " << kills + 1);
        const int starts = startCount();
        TapPlay(0, 3, kills + 1, true);
        WaitUntil([&] { return startCount() > starts + 1 || CanMove(); }, "the first move or a kill");
        isHit = startCount() > starts + 1;
        faults().Clear();
        if (!isHit) break;
        if (HasFile("PuzzleSaveData.dat")) {
            WaitForPage(MenuIndex::Puzzle);
            const auto isPaid = [&] {
                const SaveData saved = SavedGame();
                return saved.staminaData.stamina == heartsBefore - 1 && saved.itemStockData.supportRocket == 0;
            };
            WaitUntil(isPaid, "the heart and the rocket spent in the save");
            // Paid once: a kill now resumes the same stage without a second charge.
            Do("kill");
            WaitForPage(MenuIndex::Puzzle);
            EXPECT_EQ(state().hearts, heartsBefore - 1);
            EXPECT_TRUE(isPaid());
        } else {
            EXPECT_EQ(SavedGame().staminaData.stamina, heartsBefore);
            EXPECT_EQ(SavedGame().itemStockData.supportRocket, 1);
        }
    }
    EXPECT_GE(kills, 2);
}

// A kill at any write of a turn with the hammer leaves the hammer in the save exactly when the board is as before.
TEST_F(CheckpointTest, AKillAtAnyWriteOfAHammerTurnSpendsTheHammerOnlyWithItsEffect) {
    int kills = 0;
    for (bool isHit = true; isHit; kills += isHit) {
        SCOPED_TRACE(testing::Message() << "killed at write " << kills + 1);
        EnterWithTheHammer();
        const int starts = startCount();
        faults().Set(Platform::Fault::FileKill, kills + 1);
        TapCell({1, 1});
        WaitUntil([&] { return startCount() > starts || CanMove(); }, "the turn's end or a kill");
        isHit = startCount() > starts;
        faults().Clear();
        if (isHit) WaitUntil([&] { return CanMove(); }, "the resumed stage");
        ExpectTheHammerSpentWithItsEffect();
        EXPECT_EQ(state().hearts, heartsBefore - 1);
    }
    EXPECT_GE(kills, 2);
}

// The board is written with a continue's moves before the player's save keeps what it cost.
TEST_F(CheckpointTest, AKillAtAnyWriteOfAContinueSpendsItsCoinsOnlyWithItsMoves) {
    int kills = 0;
    for (bool isHit = true; isHit; kills += isHit) {
        SCOPED_TRACE(testing::Message() << "killed at write " << kills + 1);
        EnterStage(0, 30);
        Do("lose");
        const int starts = startCount();
        faults().Set(Platform::Fault::FileKill, kills + 1);
        Tap("UseCoinButton");
        WaitUntil([&] { return startCount() > starts || CanMove(); }, "the moves or a kill");
        isHit = startCount() > starts;
        faults().Clear();
        if (isHit) WaitUntil([&] { return CanMove(); }, "the resumed stage");
        // The last move before the continue left one.
        const bool hasContinued = puzzle().turnCount > 1;
        WaitUntil([&] { return SavedGame().playerData.totalCoin() < Coins == hasContinued; },
                  "the save that agrees with the board");
        EXPECT_EQ(state().coins < Coins, hasContinued);
    }
    EXPECT_GE(kills, 2);
}

// A write of the turn that fails, and a kill once play has gone on: the hammer is spent exactly when the board that the
// stage's file holds shows its effect.
TEST_F(CheckpointTest, AKillAfterAFailedWriteOfAHammerTurnSpendsTheHammerOnlyWithItsEffect) {
    ForEachWriteOfAHammerTurn(DriveOptions::Writes::Unflushed, [&] {
        Do("kill");
        WaitUntil([&] { return CanMove(); }, "the resumed stage");
        ExpectTheHammerSpentWithItsEffect();
        EXPECT_EQ(SavedGame().staminaData.stamina, heartsBefore - 1);
    });
}

// As a window writes them, on a thread of their own, a write of the turn that fails there is heard a frame later, once
// the save that pays for the hammer has been asked for and given up with it. Whichever write fails, the dialog's retry
// and a kill after it leave the hammer spent exactly when the board that the stage's file holds shows its effect.
TEST_F(CheckpointTest, ARetryAfterALateFailureOfAHammerTurnSpendsTheHammerOnlyWithItsEffect) {
    ForEachWriteOfAHammerTurn(DriveOptions::Writes::Behind, [&] {
        WaitFor(ModalIndex::Confirm);
        Tap("ConfirmModalView/YesButton");
        WaitUntil([&] { return !Get<Corvane::IModalStateChanger>().hasActive(); }, "the dialog to close");
        Frames(2);
        SettleFiles();
        Do("kill");
        WaitUntil([&] { return CanMove(); }, "the resumed stage");
        ExpectTheHammerSpentWithItsEffect();
    });
}

// With the disk full, a continue's board fails on the writer's thread and the save that pays for it at once. Once the
// disk has room again, the next board holds the continue still and takes that save along, so that the files agree
// with the game without waiting for a retry.
TEST_F(CheckpointTest, TheNextBoardAfterAFailedSaveWritesThePaymentWithIt) {
    options().writes = DriveOptions::Writes::Behind;
    EnterStage(0, 30);
    Do("lose");
    SettleFiles();
    faults().Set(Platform::Fault::DiskFull);
    Tap("UseCoinButton");
    WaitUntil(
        [&] {
            SettleFiles();
            return CanTouch("ConfirmModalView/NoButton");
        },
        "the failed save's dialog");
    faults().Clear();
    Tap("ConfirmModalView/NoButton");
    WaitUntil([&] { return CanMove(); }, "the next move");
    const int moves = puzzle().turnCount;
    const std::vector<Engine::Vec2> move = NextMove();
    ASSERT_EQ(move.size(), 2U);
    Drag(move[0], move[1]);
    WaitUntil([&] { return puzzle().turnCount < moves && CanMove(); }, "the move's end");
    SettleFiles();
    EXPECT_EQ(SavedGame().playerData.totalCoin(), state().coins);
    EXPECT_LT(state().coins, Coins);
}

// The same for a continue: its coins are spent exactly when the board that the stage's file holds has its moves. A
// save that fails at once opens its message while the out-of-moves dialog is still closing, and the stage goes on past
// it all the same.
TEST_F(CheckpointTest, AKillAfterAFailedWriteOfAContinueSpendsItsCoinsOnlyWithItsMoves) {
    ForEachWriteInTurn(
        DriveOptions::Writes::Unflushed,
        [&] {
            EnterStage(0, 30);
            Do("lose");
        },
        [&] {
            Tap("UseCoinButton");
            return FailAWriteAsPlayGoesOn();
        },
        [&] {
            if (CanTouch("ConfirmModalView/NoButton")) Tap("ConfirmModalView/NoButton");
            WaitUntil([&] { return CanMove() && state().modals.empty(); }, "the stage to go on, with no dialog open");
            Do("kill");
            WaitUntil([&] { return CanMove(); }, "the resumed stage");
            // The last move before the continue left one.
            const bool hasContinued = puzzle().turnCount > 1;
            WaitUntil([&] { return SavedGame().playerData.totalCoin() < Coins == hasContinued; },
                      "the save that agrees with the board");
            EXPECT_EQ(state().coins < Coins, hasContinued);
        });
}

// With the disk full, the first continue's board is never written and its coins stay unpaid: the second continue is
// still the second, priced after the first, and both are paid once a board is written.
TEST_F(CheckpointTest, ASecondContinueWhileTheFirstIsUnpaidCostsTheSecondsPrice) {
    EnterStage(0, 30);
    Do("lose");
    faults().Set(Platform::Fault::DiskFull, 1000);
    Tap("UseCoinButton");
    Do("lose");
    Tap("UseCoinButton");
    faults().Clear();
    Do("lose");
    WaitUntil([&] { return SavedGame().playerData.continueCountByCoinForCurrentPuzzlePlay == 2; },
              "the save that pays both continues");
    EXPECT_EQ(SavedGame().playerData.totalCoin(), Coins - 900 - 1900);
}

// A play whose first board the disk refuses has not yet paid its start, which begins the play's counters afresh: the
// continues that the play before bought, and its video, count for nothing in its offer or its price.
TEST_F(CheckpointTest, APlayWhoseBoardIsNotWrittenIsOfferedContinuesAsANewPlay) {
    const auto stage = Puzzle::StageFromText({"1 2 1 5", "3 1 4 5", "2 4 3 6"}, {{PieceType::Piece01, 30}});
    Overlay("PuzzleStage/000003.json", Puzzle::WriteStage(stage, Puzzle::JsonStyle::Compact));
    EnterStore({.stageNum = StageNum, .coins = Coins, .edit = [](SaveData& save) {
                    save.playerData.continueCountByCoinForCurrentPuzzlePlay = 3;
                    save.playerData.canViewContinueAd = false;
                }});
    Tap("PuzzleButton");
    faults().Set(Platform::Fault::DiskFull, 1000);
    Tap("PlayButton");
    WaitUntil([&] { return CanMove(); }, "the first move");
    Do("lose");
    EXPECT_EQ(TextOf("UseCoinButton/Price"), "900");
    EXPECT_TRUE(CanTouch("PlayAdButton"));
    Tap("UseCoinButton");
    faults().Clear();
    Do("lose");
    WaitUntil([&] { return SavedGame().playerData.continueCountByCoinForCurrentPuzzlePlay == 1; },
              "the save that pays the start and the continue");
    EXPECT_EQ(SavedGame().playerData.totalCoin(), Coins - 900);
    EXPECT_TRUE(SavedGame().playerData.canViewContinueAd);
}

// The clear is written before the stage's file goes: a kill leaves the stage in play or the stage cleared.
TEST_F(CheckpointTest, AKillAtAnyWriteOfAClearKeepsTheStageInPlayOrItsClear) {
    int kills = 0;
    for (bool isHit = true; isHit; kills += isHit) {
        SCOPED_TRACE(testing::Message() << "killed at write " << kills + 1);
        EnterStage(0);
        const int starts = startCount();
        faults().Set(Platform::Fault::FileKill, kills + 1);
        DragCell({1, 1}, BoardStep::Up);
        const auto isCleared = [&] { return SavedGame().playerData.stageNum == StageNum + 1; };
        WaitUntil([&] { return startCount() > starts || isCleared(); }, "the clear's save or a kill");
        isHit = startCount() > starts;
        faults().Clear();
        if (!isHit) break;
        WaitUntil([&] { return CanMove() || CanTouch("PuzzleButton"); }, "the stage or the store after the restart");
        if (isCleared()) {
            EXPECT_EQ(state().menu, MenuIndex::CandyStore);
            EXPECT_EQ(SavedGame().staminaData.stamina, heartsBefore);
        } else {
            EXPECT_EQ(state().menu, MenuIndex::Puzzle);
            EXPECT_EQ(SavedGame().staminaData.stamina, heartsBefore - 1);
        }
        Frames(60);
        EXPECT_FALSE(isCleared() && HasFile("PuzzleSaveData.dat"));
    }
    EXPECT_GE(kills, 2);
}

// A clear's save that the disk refuses on the writer's thread takes the deletion of the stage's file with it. With the
// retry declined, the store keeps that file until a save holds the clear: whichever write fails, a kill then leaves
// the stage in play or cleared.
TEST_F(CheckpointTest, AClearWhoseSaveFailsLateKeepsItsStageUntilASaveHoldsTheClear) {
    ForEachWriteInTurn(
        DriveOptions::Writes::Behind, [&] { EnterStage(0); },
        [&] {
            DragCell({1, 1}, BoardStep::Up);
            // The failed save's message is declined, and the clear's dialog and the offer after it are got past once
            // the files have settled, so that the store opens with the failure heard.
            const auto toTheStore = [&] {
                SettleFiles();
                Frames(2);
                return StepTowardsTheStore({"ConfirmModalView/NoButton"});
            };
            WaitUntil(toTheStore, "the store");
            Frames(60);
            WaitUntil(toTheStore, "the store at rest");
            return !faults().IsOn(Platform::Fault::FileFail);
        },
        [&] {
            Do("kill");
            WaitUntil([&] { return CanMove() || CanTouch("PuzzleButton"); },
                      "the stage or the store after the restart");
            const bool isCleared = SavedGame().playerData.stageNum == StageNum + 1;
            EXPECT_EQ(state().menu, isCleared ? MenuIndex::CandyStore : MenuIndex::Puzzle);
            EXPECT_EQ(SavedGame().staminaData.stamina, isCleared ? heartsBefore : heartsBefore - 1);
        });
}

TEST_F(CheckpointTest, AStageWhoseFileCannotBeReadGivesItsHeartBackOnce) {
    EnterStage(0, 30);
    WriteFile("PuzzleSaveData.dat", "damaged");
    Do("kill");
    WaitFor(ModalIndex::Confirm);
    EXPECT_EQ(state().hearts, heartsBefore);
    EXPECT_EQ(SavedGame().staminaData.stamina, heartsBefore);
    Tap("ConfirmModalView/YesButton");
    Do("dismiss\n kill\n dismiss");
    EXPECT_EQ(SavedGame().staminaData.stamina, heartsBefore);
}

TEST_F(CheckpointTest, AClearedStageOutlivesASaveFileThatHasBecomeAFolder) {
    EnterStage(0);
    std::filesystem::remove(dataFolder() + "/SaveData.dat");
    std::filesystem::create_directory(dataFolder() + "/SaveData.dat");
    EXPECT_TRUE(Play());
    Do("kill");
    EXPECT_EQ(SavedGame().playerData.stageNum, StageNum + 1);
}

TEST_F(CheckpointTest, AFullDiskIsShownAtOnceAndTheRetryKeepsTheClearedStage) {
    EnterStage(0);
    faults().Set(Platform::Fault::DiskFull);
    EXPECT_TRUE(Play());
    WaitFor(ModalIndex::Confirm);
    EXPECT_THAT(TextOf("ConfirmModalView/Title"), testing::HasSubstr("Could not save"));
    faults().Clear();
    Tap("ConfirmModalView/YesButton");
    WaitUntil([&] { return SavedGame().playerData.stageNum == StageNum + 1; }, "the retried save");
    Do("kill");
    EXPECT_EQ(SavedGame().playerData.stageNum, StageNum + 1);
}

TEST_F(CheckpointTest, AClearLeftWithTheDiskStillFullKeepsItsStageForAKill) {
    EnterStage(0);
    faults().Set(Platform::Fault::DiskFull);
    EXPECT_TRUE(Play());
    WaitUntil([&] { return StepTowardsTheStore({"ConfirmModalView/NoButton", "ConfirmModalView/YesButton"}); },
              "the store");
    Frames(60);
    Do("kill");
    faults().Clear();
    WaitUntil([&] { return CanMove() || CanTouch("PuzzleButton"); }, "the stage or the store after the restart");
    const bool isCleared = SavedGame().playerData.stageNum == StageNum + 1;
    EXPECT_EQ(state().menu, isCleared ? MenuIndex::CandyStore : MenuIndex::Puzzle);
}

// The store keeps an ended stage's file while the disk refuses the save that holds the end. A start offers that save
// again instead, and once it holds the end, starts the next stage, never the one that has ended.
TEST_F(CheckpointTest, AStartAfterAClearLeftWithTheDiskFullIsTheNextStage) {
    EnterStage(0);
    faults().Set(Platform::Fault::DiskFull);
    EXPECT_TRUE(Play());
    // The store's greetings, a request for a review and an offer, are turned down too.
    const auto toTheStoreAtRest = [&] {
        WaitUntil([&] { return StepTowardsTheStore({"ConfirmModalView/NoButton"}); }, "the store");
        for (int step = 0; step < 3; ++step) {
            PassSeconds(6);
            StepTowardsTheStore({"ConfirmModalView/NoButton", "PostponeButton", "ShopReturnView/CloseButton"});
        }
    };
    toTheStoreAtRest();
    Tap("PuzzleButton");
    WaitFor(ModalIndex::Confirm);
    EXPECT_THAT(state().modals, testing::Not(testing::Contains(ModalIndex::PuzzleStart)));
    faults().Clear();
    Tap("ConfirmModalView/YesButton");
    WaitUntil([&] { return SavedGame().playerData.stageNum == StageNum + 1; }, "the retried save");

    toTheStoreAtRest();
    Do("tap PuzzleButton\n tap PlayButton");
    WaitUntil([&] { return CanMove(); }, "the next stage");
    EXPECT_EQ(puzzle().stageNum, StageNum + 1);
    EXPECT_EQ(state().hearts, heartsBefore - 1);
}

TEST_F(CheckpointTest, AQuitWhoseSaveFailsKeepsTheGameOpenOnceWithTheMessage) {
    EnterStore({});
    const int starts = startCount();
    faults().Set(Platform::Fault::DiskFull);
    Get<Engine::IApplication>().Quit();
    WaitFor(ModalIndex::Confirm);
    EXPECT_EQ(startCount(), starts);
    EXPECT_EQ(sceneName(), "Game");

    Get<Engine::IApplication>().Quit();
    Frames(1);
    EXPECT_EQ(startCount(), starts + 1);
}

} // namespace
} // namespace Orlep
