/*
 * Tests that a suspended puzzle can be saved, resumed and cleared, also when the file is damaged
 * or the disk fails. The tests tell boards apart by the turn count: the stage starts with 15, and
 * AddTurn(5) marks each later state. The faults come in three settings: switches on the rig's own
 * files, a queued writer with faults above and below it, and a sweep that strikes each file change
 * in turn.
 */
#include "game/Puzzle/Stage/PuzzleJson.h"
#include "platform/Headless/FaultyFileSystem.h"
#include "platform/Local/Faults.h"
#include "platform/Local/QueuedFileSystem.h"
#include "tests/game/Puzzle/PuzzleTest.h"
#include "tests/game/Puzzle/SuspendRig.h"

namespace Orlep::Puzzle {

namespace {

using Platform::Fault;
using testing::HasSubstr;

StageData TestStage() {
    // The bottom row holds a ready match of three beneath the grouped pieces, so a single Resolve
    // damages them without a swap.
    return StageFromText(
        {"MixAllChild@a MixAllChild@a Bubble/2 3", "MixAllParent@a MixAllChild@a Fossil@1 Fossil@1", "1 1 1 2+Ice:2"},
        {{Fossil, 9}});
}

class SuspendFileTest : public testing::Test, protected SuspendRig {
protected:
    // The body runs after the references below are bound, so each test begins with this stage
    // already in play.
    SuspendFileTest() { controller.Create(TestStage()); }

    PuzzleController& controller = game.controller();
    PuzzleData& data = game.data();
};

TEST_F(SuspendFileTest, AResumedPuzzleGoesOnWhereItStopped) {
    data.stageNum = 12;
    data.reserveStreakItemList = {Missile, Bomb};
    // Saved while a piece is moving: the resumed board must be at rest, which CheckFalling
    // confirms below.
    data.pieceList.PieceAt({3, 2}).SetMoving(true);
    controller.ApplyDifficulty(DifficultyLevel::Hard, false);
    controller.Resolve();
    const TextRows board = BoardToText(data.pieceList);
    // Ids are not carried over, so the resumed piece has to differ from this one.
    const PieceId oldId = data.pieceList.PieceAt({3, 2}).id();
    controller.Save();

    // Replaces the puzzle with a one-cell stage, so that whatever matches afterwards can only have
    // come from the file.
    controller.Create(StageData(3, {}, {Piece06}, PieceData(1, 1), DifficultyLevel::Normal));
    ASSERT_TRUE(controller.Load());
    EXPECT_EQ(BoardToText(data.pieceList), board);
    // The match removed both Fossil cells, which takes the target from 9 to 7.
    EXPECT_EQ(std::tuple(data.stageNum, data.turnCount, data.coinCount, data.FindTarget(Fossil)->count),
              std::tuple(12, 15, 50, 7));
    EXPECT_THAT(data.reserveStreakItemList, testing::ElementsAre(Missile, Bomb));
    EXPECT_NE(data.pieceList.PieceAt({3, 2}).id(), oldId);
    EXPECT_FALSE(controller.CheckFalling());
    EXPECT_FALSE(controller.ErodeBubbleGimmick());

    // The damage already taken from Piece01 is kept, and the parent is joined to its three
    // children again.
    const auto& mixAll = *data.pieceList.PieceAt({0, 1}).As<MixAllParentPiece>();
    EXPECT_THAT(mixAll.damageTypeHistory(), testing::ElementsAre(Piece01));
    EXPECT_EQ(mixAll.childPieceList().size(), 3u);
}

TEST_F(SuspendFileTest, ADamagedFileIsRefusedWithItsReason) {
    const std::string json = WritePuzzle(data);
    // Encrypts the altered text again, so that the file passes decryption and is refused by the
    // reader of the puzzle instead.
    const auto edited = [&](std::string_view from, std::string_view to) {
        return crypt.Encrypt(Engine::ReplaceAll(json, from, to));
    };
    const std::pair<std::string, std::string> cases[] = {
        {"", "不明なエラー"},
        {crypt.Encrypt(""), "にデータがありません"},
        {"not Base64!", "フォーマットが不正です"},
        {crypt.Encrypt(json).substr(0, 1000), "不明なエラー"},
        {crypt.Encrypt("[]"), "not a JSON object"},
        {crypt.Encrypt(std::string(100'000, '[')), "不明なエラー"},
        {crypt.Encrypt(R"({"stageTargetList": []})"), "the board is missing"},
        {edited("\"Bubble\"", "\"Hammer\""), "cell (2, 2): 型 Hammer"},
        {edited("\"Piece03\"", "\"Random\""), "holds no Random"},
        {edited("\"MixAllParent\"", "\"VaultParent\""), "must be a MixAllParent"},
        {edited("\"reserveUseItemList\":[]", "\"reserveUseItemList\":[\"Wall\"]"), "Wall is queued"},
    };
    for (const auto& [content, reason] : cases) {
        files.Write(Path, content);
        // Each refusal returns false without throwing and leaves its reason as the last logged
        // line.
        EXPECT_FALSE(controller.Load()) << reason;
        EXPECT_THAT(lastLine, HasSubstr(reason));
    }
}

TEST_F(SuspendFileTest, AFailedWriteKeepsTheEarlierFile) {
    controller.Save();
    files.failing = true;
    controller.AddTurn(5);
    // The game now has 20 turns, but the file still holds 15, and that is what Load brings back.
    controller.Save();
    EXPECT_THAT(lastLine, HasSubstr("The disk is full"));
    ASSERT_TRUE(controller.Load());
    EXPECT_EQ(data.turnCount, 15);

    game.scope().Get<IPuzzleSaveDataManager>().Clear();
    EXPECT_FALSE(controller.Load());
}

TEST_F(SuspendFileTest, AFileThatCannotBeDeletedIsSetAsideAndNeverComesBack) {
    controller.Save();
    const std::string saved = files.Read(Path);
    files.undeletable = true;
    game.scope().Get<IPuzzleSaveDataManager>().Clear();
    EXPECT_FALSE(game.scope().Get<IPuzzleSaveDataManager>().Exists());
    // The content is moved, not lost. The name contains a date and time, so this holds only while
    // the game's clock stands still.
    EXPECT_EQ(files.Read("/data/PuzzleSaveData-undeletable-20260615-120000.dat"), saved);
}

/// The files as a window writes them, on a thread of their own: the faults beneath it strike there, a change that
/// fails is heard of later, and those above it strike at once, as the thread's own refusals do.
struct WindowRig : SuspendRig {
    // Puts the faulty stack in place of the plain file system before the stage is created. A
    // change passes above, then queued, then beneath, and ends in files.
    WindowRig() {
        Engine::Container& scope = game.scope();
        scope.Unregister<Engine::IFileSystem>();
        scope.AddInstance<Platform::FaultyFileSystem, Engine::IFileSystem>(above);
        game.controller().Create(TestStage());
    }

    // Waits until the changes queued so far are done, and is false when one of them failed.
    bool Settle() { return queued.AwaitFence(queued.Fence()); }
    // Reads through the save manager, and -1 stands for no puzzle.
    int TurnsOnTheDisk() {
        const std::unique_ptr<PuzzleData> puzzle = game.scope().Get<IPuzzleSaveDataManager>().Load();
        return puzzle ? puzzle->turnCount : -1;
    }

    // The order of these members matters: each file system refers to those declared before it, and
    // destruction in reverse ends the queue before the files that it writes to.
    Platform::Faults late;
    Platform::FaultyFileSystem beneath{files, late};
    Platform::QueuedFileSystem queued{beneath};
    Platform::Faults atOnce;
    Platform::FaultyFileSystem above{queued, atOnce};
};

// The save that follows asks again for the board that the disk lost, and that must be the stage as it stands now, not
// the older board: whichever came first, the loss or the refusal.
TEST(SuspendFileInAWindowTest, ABoardRefusedAtOnceAfterALostOneIsTheOneWrittenAgain) {
    WindowRig rig;
    PuzzleController& controller = rig.game.controller();
    controller.Save();
    ASSERT_TRUE(rig.Settle());
    rig.late.Set(Fault::FileFail, 1);
    controller.AddTurn(5);
    // Succeeds because the change is only queued. The board with 20 turns is lost later, on the
    // writing thread.
    EXPECT_TRUE(controller.Save());
    rig.atOnce.Set(Fault::FileFail, 1);
    controller.AddTurn(5);
    // This refusal comes at once, so the board with 25 turns never reaches the queue.
    EXPECT_FALSE(controller.Save());
    EXPECT_FALSE(rig.Settle());
    ASSERT_TRUE(rig.queued.TakeFailure());
    EXPECT_EQ(rig.TurnsOnTheDisk(), 15);

    EXPECT_TRUE(rig.game.scope().Get<IPuzzleSaveDataManager>().RewriteLostBoard());
    ASSERT_TRUE(rig.Settle());
    // Neither 15, the last board on the disk, nor 20, the lost one, but the stage as it stands
    // now.
    EXPECT_EQ(rig.TurnsOnTheDisk(), 25);
}

/// A game whose suspend file is on a disk that outlasts it, and on which any one change may fail or kill the game.
struct FaultyRig : BasicSuspendRig<Platform::FaultyFileSystem> {
    FaultyRig(Engine::MemoryFileSystem& disk, Platform::Faults& faults) : BasicSuspendRig(1, disk, faults) {
        game.controller().Create(TestStage());
    }
};

class SuspendFaultSweep : public testing::TestWithParam<Fault> {};

TEST_P(SuspendFaultSweep, TheEarlierOrTheLaterTurnAlwaysResumes) {
    int hits = 0;
    // Each round strikes one change further on. If a save makes two changes, rounds one and two
    // hit, the third does not, and the loop ends with hits at 2.
    for (bool isHit = true; isHit; hits += isHit) {
        SCOPED_TRACE(testing::Message() << "at change " << hits + 1);
        Engine::MemoryFileSystem disk;
        Platform::Faults faults;
        {
            FaultyRig before(disk, faults);
            before.game.controller().Save();
            // Set after the first save, so that only the second save can be struck and an earlier
            // board is sure to exist.
            faults.Set(GetParam(), hits + 1);
            before.game.controller().AddTurn(5);
            before.game.controller().Save();
            // A fault that is still on was never reached: the save has fewer changes than hits +
            // 1.
            isHit = !faults.IsOn(GetParam());
        }
        // The second game starts on a working disk, as after a restart.
        faults.Clear();
        FaultyRig after(disk, faults);
        ASSERT_TRUE(after.game.controller().Load());
        // 15 is the earlier board and 20 the later one. Anything else would mean a mixture of the
        // two.
        EXPECT_THAT(after.game.data().turnCount, testing::AnyOf(15, 20));
    }
    // Guards against a sweep that passes without having struck anything.
    EXPECT_GE(hits, 2);
}

INSTANTIATE_TEST_SUITE_P(EveryFileChange, SuspendFaultSweep, testing::Values(Fault::FileFail, Fault::FileKill));

TEST_F(SuspendFileTest, TheDebugCopyBringsThePuzzleBack) {
    const TextRows board = BoardToText(data.pieceList);
    controller.TestSave();
    // A board of another size, so the comparison cannot succeed unless TestLoad really restores
    // the copy.
    controller.Create(3, 3);
    controller.TestLoad();
    EXPECT_EQ(BoardToText(data.pieceList), board);
}

} // namespace

} // namespace Orlep::Puzzle
