#include "framework/Common/IModalStateChanger.h"
#include "game/Data/DatetimeFormat.h"
#include "game/Screens/CandyStore/Page/ProcessLogGate.h"
#include "game/Screens/Common/IMaskControllers.h"
#include "game/Screens/Common/IMigrationMessage.h"
#include "game/Server/ILogDataManager.h"
#include "tests/game/Screens/CandyStore/CandyStoreTest.h"

namespace Orlep {
namespace {

using Platform::Fault;

class VerdictTest : public CandyStoreTest {
protected:
    void SetUp() override { EnterStore({.coins = 500}); }

    /// As a later visit to the store does.
    void Upload() {
        JumpClock(11min);
        Get<ProcessLogGate>().Reset();
        Get<ProcessLogGate>().StartUploadIfDue();
    }

    void LogStage(std::string value) {
        Get<ILogDataManager>().AppendUpdateData(LogDataId::StageNum, std::move(value), LogAction::Debug);
    }

    void CloseMessageAndReachTitle(std::string_view header) {
        WaitFor(ModalIndex::MigrationMessage);
        EXPECT_EQ(Get<IMigrationMessageRepository>().header(), header);
        Back();
        WaitUntil([&] { return sceneName() == "Title"; }, "the title");
    }
};

TEST_F(VerdictTest, AButtonWaitsBehindTheMaskForASlowAnswer) {
    faults().Set(Fault::Slow, 5);
    LogStage("2");
    Upload();
    Tap("SettingButton");
    PassSeconds(3);
    EXPECT_TRUE(Get<INetworkMaskController>().viewMask());
    EXPECT_THAT(state().modals, testing::IsEmpty());
    WaitFor(ModalIndex::Setting);
    EXPECT_FALSE(Get<INetworkMaskController>().viewMask());
}

TEST_F(VerdictTest, AFailedUploadHoldsNothingBack) {
    faults().Set(Fault::BackendFail);
    LogStage("2");
    Upload();
    Tap("SettingButton");
    WaitFor(ModalIndex::Setting);
    EXPECT_TRUE(HasLogged("ProcessLog errorCode: NG"));
}

TEST_F(VerdictTest, ARejectedLogIsReportedEvenAsADialogOpensAndTheServersCopyIsSaved) {
    LogStage("2");
    LogStage("nonsense");
    player().freeCoin = 777;
    Upload();
    Get<IModalStateChanger>().Push(ModalIndex::Offline);
    CloseMessageAndReachTitle("Data Problem");
    EXPECT_EQ(SavedGame().playerData.stageNum, 2);
    EXPECT_EQ(SavedGame().playerData.freeCoin, 500) << "the back end's copy";
}

TEST_F(VerdictTest, AClockSetBackStopsTheHeartsAndLosesNothing) {
    JumpClock(48h);
    LogStage("2");
    JumpClock(-48h);
    player().freeCoin = 777;
    Upload();
    CloseMessageAndReachTitle("Clock Problem");
    EXPECT_EQ(SavedGame().playerData.freeCoin, 777);
    EXPECT_GT(DatetimeFormat::Parse(SavedGame().staminaData.unrecoverEndTime, clock()), clock().Now());
}

TEST_F(VerdictTest, BothFaultsAtOnceHaveTheirOwnMessageAndDropTheLog) {
    JumpClock(48h);
    LogStage("2");
    JumpClock(-48h);
    LogStage("nonsense");
    player().freeCoin = 777;
    Upload();
    WaitFor(ModalIndex::MigrationMessage);
    EXPECT_THAT(Get<ILogDataManager>().GetLogListCopy(), testing::IsEmpty());
    CloseMessageAndReachTitle("Data and Clock Problem");
    EXPECT_EQ(SavedGame().playerData.freeCoin, 500) << "the back end's copy";
}

} // namespace
} // namespace Orlep
