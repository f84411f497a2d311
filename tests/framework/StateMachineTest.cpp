/*
 * Sends requests through the state changers and checks what the menu and modal machines make of
 * them as frames pass. A request starts or queues a move, Settle runs enough frames for it to
 * finish, and the mock screens and hooks record what reached them. Tests that leave out Settle
 * between two requests do so to make them collide. Menu moves drop what arrives meanwhile, whereas
 * modal operations can wait their turn.
 */
#include "framework/Common/EngineLogger.h"
#include "framework/Common/MenuStateMachine.h"
#include "framework/Common/ModalStateMachine.h"
#include "framework/Common/StateChangers.h"
#include "tests/doubles/ScreenDoubles.h"
#include "tests/support/TestLoop.h"

#include <gmock/gmock.h>

namespace Corvane {
namespace {

using namespace Mock;
using testing::ElementsAre;
using testing::HasSubstr;

class MenuMachineTest : public testing::Test, public TestLoop {
public:
    EngineLogger logger{log};
    MenuMock first{loop, 1}, second{loop, 2}, third{loop, 3};
    MenuPrePostProcessMock hook;
    MenuStateRepository repository;
    MenuStateChanger changer;
    MenuStateMachine machine{{loop, logger, {&first, &second, &third}, {&hook}, {&hook}, repository, changer}};

    void Settle() { Frames(12); }
};

TEST_F(MenuMachineTest, DropsRequestsDuringAMoveAndUpdatesOnlyAFinishedPage) {
    changer.ChangeIndex(1);
    changer.ChangeIndex(2);
    // This update falls inside the move, while no page is active, so page 1 must not receive it.
    machine.Update(1);
    EXPECT_EQ(changer.activeIndex(), MenuDefine::emptyIndex);
    Settle();
    machine.Update(2);
    EXPECT_EQ(changer.activeIndex(), 1);
    EXPECT_EQ(first.updateTime, 2);
    EXPECT_EQ(hook.postCount, 1);
}

TEST_F(MenuMachineTest, AForwardMoveToAPageOfTheHistoryJumpsBack) {
    // The history grows to 1, 2, 3; asking for 2 again cuts it back to 1, 2 instead of appending.
    // The previous page is therefore 1, not 3, and after one step back nothing is left to return
    // to.
    for (const int page : {1, 2, 3, 2}) {
        changer.NextIndex(page);
        Settle();
    }
    EXPECT_EQ(repository.prevIndex(), 1);
    changer.PrevIndex();
    Settle();
    EXPECT_TRUE(first.isOpen && !second.isOpen);
    changer.PrevIndex();
    EXPECT_THAT(log.TakeErrors(), ElementsAre("戻るMenu Indexが存在しません"));
}

TEST_F(MenuMachineTest, GoesOnAfterAPageFailsToBegin) {
    first.fails = true;
    changer.ChangeIndex(1);
    Settle();
    EXPECT_THAT(log.TakeErrors(), ElementsAre("The screen failed"));
    // The post hook runs for a failed move too, and the next request is accepted.
    EXPECT_EQ(hook.postCount, 1);
    changer.ChangeIndex(2);
    Settle();
    EXPECT_EQ(changer.activeIndex(), 2);
}

TEST_F(MenuMachineTest, APageNamesWhatItBuildsWhileThePageBeforeItStillCloses) {
    changer.ChangeIndex(1);
    Settle();
    changer.ChangeIndex(2);
    // Checked before any frame runs: page 2 is asked in the same call as the request, with page 1
    // still open. The count stays at 1 after the move, so it is not asked twice.
    EXPECT_EQ(second.foreseen, 1);
    EXPECT_TRUE(first.isOpen);
    Settle();
    EXPECT_EQ(changer.activeIndex(), 2);
    EXPECT_EQ(second.foreseen, 1);
}

struct SilentCrashReporter : ICrashReporter {
    void Log(std::string_view) override {}
    void SetCustomKey(std::string_view, std::string_view) override {}
    void SetReportUncaughtExceptionsAsFatal(bool) override {}
};

class ModalMachineTest : public testing::Test, public TestLoop {
public:
    EngineLogger logger{log};
    SilentCrashReporter crashReporter;
    ModalMockBase first{loop, 1}, second{loop, 2}, third{loop, 3};
    ModalPrePostProcessMock hook;
    ModalStateChanger changer{logger};
    ModalStateMachine machine{{loop, logger, crashReporter, {&first, &second, &third}, {&hook}, {&hook}, changer}};

    void Settle() { Frames(16); }
    // Settles after each push, because a second push still waiting would be dropped.
    void Open(std::initializer_list<int> dialogs) {
        for (const int dialog : dialogs) {
            changer.Push(dialog);
            Settle();
        }
    }
};

TEST_F(ModalMachineTest, OperationsTakeTurnsAndASecondPendingPushIsDropped) {
    Open({1});
    changer.Push(2);
    changer.Push(3);
    EXPECT_THAT(log.lines, testing::Contains(testing::HasSubstr("push of dialog 3 was dropped: dialog 2")));
    changer.Pop();
    changer.Pop();
    // The count already includes waiting operations: one open dialog plus the push of 2, less two
    // pops, gives 0 before a frame has run.
    EXPECT_EQ(machine.GetActiveModalCount(), 0);
    // A difference above 1 would mean that two operations overlapped.
    for (int frame = 0; frame < 16; ++frame, Frames()) EXPECT_LE(hook.preCount - hook.postCount, 1);
    EXPECT_FALSE(first.isOpen || second.isOpen || third.isOpen);
    EXPECT_FALSE(changer.hasActive() || changer.isReserved());
}

TEST_F(ModalMachineTest, APopStillHoldsWhenAnEarlierRequestReopensItsDialog) {
    Open({1});
    // The change closes dialog 1 and opens it anew; the pop queued behind it must take away the
    // reopened dialog as well.
    changer.Change(1);
    changer.Pop();
    Settle();
    EXPECT_FALSE(first.isOpen || changer.hasActive());
    EXPECT_EQ(machine.GetActiveModalCount(), 0);
}

TEST_F(ModalMachineTest, AChangeClosesTheWholeStack) {
    Open({1, 2, 1});
    // Pushing 1 while it is already open adds no second entry.
    EXPECT_THAT(machine.openIndices(), ElementsAre(1, 2));
    changer.CloseAll();
    changer.Push(3);
    Settle();
    EXPECT_THAT(machine.openIndices(), ElementsAre(3));
    EXPECT_TRUE(third.isOpen && !first.isOpen && !second.isOpen);
}

TEST_F(ModalMachineTest, AFailedOrUnknownDialogLeavesTheMachineUsable) {
    second.fails = true;
    // Dialog 2 fails to open and 9 does not exist, so 1 stays active, and the later push of 3
    // stacks on top of it.
    Open({1, 2, 9});
    EXPECT_THAT(log.TakeErrors(), ElementsAre("The screen failed", HasSubstr("Modal Index 9")));
    EXPECT_EQ(changer.activeIndex(), 1);
    EXPECT_EQ(hook.preCount, hook.postCount);
    Open({3});
    EXPECT_THAT(machine.openIndices(), ElementsAre(1, 3));
}

} // namespace
} // namespace Corvane
