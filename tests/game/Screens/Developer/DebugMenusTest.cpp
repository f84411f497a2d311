#include "engine/Scene/World.h"
#include "engine/Ui/TextField.h"
#include "framework/Common/IModalStateChanger.h"
#include "game/Player/IItemStockController.h"
#include "game/Player/ISeasonManager.h"
#include "game/Screens/Developer/ServerDebug/PlayerSnapshot.h"
#include "game/Server/IServerController.h"
#include "tests/support/StoreTest.h"

namespace Orlep {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class DebugMenusTest : public StoreTest {
protected:
    DebugMenusTest() { options().developer = true; }

    /// Scrolls to the effect's row, fills in its first field and presses its button.
    void Apply(const std::string& effect, const std::string& value = "0") {
        Wait("DebugView/CloseButton");
        for (int swipes = 0; swipes < 20 && !CanTouch(effect + "/Button"); ++swipes)
            Do("press 300 1300\n move 300 1200\n move 300 800\n frames 20\n release\n frames 30");
        NodeNamed(effect + "/Input1").Get<Engine::TextField>()->SetText(value);
        Tap(effect + "/Button");
        PassSeconds(1);
    }
};

TEST_F(DebugMenusTest, EffectsChangeTheRunningGameAndABadNumberChangesNothing) {
    EnterStore({.stageNum = 30, .coins = 10});
    Get<IItemStockController>().SetSupportItem(4);
    Do("tap SettingButton\n tap DebugButton");
    Apply("SetFreeCoin", "777");
    Apply("SetFreeCoin", "abc");
    EXPECT_THAT(log().TakeErrors(), ElementsAre(HasSubstr("abc")));
    EXPECT_EQ(state().coins, 777);

    Apply("SupportItem", "-3");
    EXPECT_EQ(Get<IItemStockController>().supportBomb(), 0);
    Apply("SetStage", "45");
    EXPECT_EQ(state().stage, 45);
    EXPECT_EQ(Get<IPlayerDataController>().playerData().bonusNum, 3);

    Apply("SetSeason", "3");
    EXPECT_EQ(Get<ISeasonManager>().current(), Season::Fall);
    PassSeconds(2);
    EXPECT_THAT(state().modals, IsEmpty());
}

TEST_F(DebugMenusTest, OneMoveClearsAStageWhoseTargetsWereZeroed) {
    EnterStore({.stageNum = 50});
    Do("tap PuzzleButton\n tap PlayButton\n frames 400\n tap PuzzleSettingButton\n tap DebugButton");
    Apply("PuzzleStageClear");
    Get<Corvane::IModalStateChanger>().CloseAll();
    EXPECT_TRUE(Play());
}

TEST_F(DebugMenusTest, WhatWasUploadedComesBackAndAFailedDownloadLosesNothing) {
    EnterStore({.stageNum = 30, .coins = 640, .season = Season::Winter});
    Get<PlayerSnapshot>().ReplaceLog();
    EXPECT_EQ(Get<ILogDataManager>().GetLogListCopy().size(), 49U);

    Do("tap SettingButton\n tap ServerDebugButton\n offline\n tap LoadFromServerButton\n frames 60\n online");
    EXPECT_EQ(Get<ILogDataManager>().GetLogListCopy().size(), 49U);

    const auto login = Get<IServerController>().Login();
    WaitUntil([&] { return login.isDone(); });
    Do("tap SaveToServerButton\n frames 120");
    Get<IPlayerDataController>().playerData().freeCoin = 1;
    Tap("LoadFromServerButton");
    WaitFor(MenuIndex::Title);
    EXPECT_EQ(SavedGame().playerData.freeCoin, 640);
    EXPECT_EQ(SavedGame().playerData.stageNum, 30);
    EXPECT_EQ(SavedGame().season, Season::Winter);
}

} // namespace
} // namespace Orlep
