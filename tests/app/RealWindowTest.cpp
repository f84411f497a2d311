#include "engine/Core/Format.h"
#include "engine/Scene/World.h"
#include "engine/Services/FolderAssets.h"
#include "game/Puzzle/Rules/PuzzleController.h"
#include "game/Screens/Puzzle/Page/PuzzleMenu.h"
#include "platform/Local/TemporaryFolder.h"
#include "tests/support/GameTest.h"
#include "tests/support/TitleSteps.h"
#include "tools/Bot/FairBot.h"
#include "tools/Drive/StoreProgress.h"

#include <filesystem>

namespace Orlep {
namespace {

using Engine::Format;
using Engine::RoundToInt;
using Engine::Vec2;
using Puzzle::PuzzleController;
using Puzzle::PuzzleMenu;

using RealWindowTest = GameTest;

std::string Place(Vec2 point) {
    return Format("{0} {1}", RoundToInt(point.x), RoundToInt(point.y));
}

int RunInRealWindow(std::string_view script, std::string_view arguments) {
    const std::string command =
        Format("tools/with-display tests/app/{0} '{1}/../bin/orlep' {2}", script, Engine::BakedFolder(), arguments);
    return std::system(command.c_str());
}

TEST_F(RealWindowTest, EscapeAndAClickOnTheQuitButtonEndTheGame) {
    // The headless game tells where the button is, so that its layout may change.
    WaitFor(MenuIndex::Title);
    Open(ModalIndex::Quit);
    EXPECT_EQ(RunInRealWindow("real-window", Place(PointOf(NodeNamed("QuitButton")))), 0);
}

/// Waits until the stage takes a swap, and tells whether it is still being played.
bool IsPlaying(Driver& game) {
    game.WaitUntil([&] {
        const auto modal = game.Get<IModalStateChanger>().activeIndex();
        return modal == ModalIndex::PuzzleClear || modal == ModalIndex::PuzzleFailed ||
               (!game.Get<IModalStateChanger>().hasActive() && game.Get<PuzzleMenu>().EnableControl() &&
                !game.Get<PuzzleController>().CheckFalling());
    });
    return !game.Get<IModalStateChanger>().hasActive();
}

/// From the title to the stage that the data folder holds, past the banner that the title may show on the way.
void ResumeFromTitle(Driver& game) {
    game.Tap("StartButton");
    for (int second = 0; game.state().menu != MenuIndex::Puzzle; ++second) {
        if (second == Driver::WaitSeconds) throw DriveError("The stage did not resume");
        if (game.CanTouch("CloseButton")) game.Tap("CloseButton");
        game.PassSeconds(1);
    }
}

/// Starts the game on a copy of the folder, which holds a stage that has been left at some turn, goes from the title
/// to that stage, makes the move and tells whether it has cleared the stage.
bool ClearsWithOtherLuck(const std::string& folder, const Puzzle::Move& move, std::uint64_t seed) {
    const Platform::TemporaryFolder copy;
    std::filesystem::copy(folder, copy.path(), std::filesystem::copy_options::recursive);
    TestGame game;
    game.options().fps = TitleSteps::QuickFps;
    game.options().dataDir = copy.path();
    game.options().seed = seed;
    ResumeFromTitle(game);
    if (!IsPlaying(game)) return false;
    game.Drag(game.PointOfCell(move.cell), game.PointOfCell(move.cell + move.step));
    IsPlaying(game);
    return game.Get<IModalStateChanger>().activeIndex() == ModalIndex::PuzzleClear;
}

TEST_F(RealWindowTest, AMouseTakesTheGameFromTheSplashToAClearedStage) {
    // The headless game plays a stage until the bot's next swap would clear it with any luck, and leaves it there.
    // The real game then resumes that stage from the title, where a mouse makes the swap.
    options().fps = TitleSteps::QuickFps;
    EnterStore({.stageNum = 2});
    Do("tap SettingButton\n tap TitleButton\n wait StartButton");
    const Vec2 start = PointOf(NodeNamed("StartButton"));
    Open(ModalIndex::SelfBanner);
    const Vec2 closeBanner = PointOf(NodeNamed("CloseButton"));
    // Closed, the banner lets the title go on as if its start button had been pressed.
    Do("tap CloseButton\n tap ConsentGeneralButton\n tap ConfirmButton\n dismiss\n tap PuzzleButton\n tap PlayButton");
    WaitFor(MenuIndex::Puzzle);

    const Platform::TemporaryFolder left;
    std::optional<Puzzle::Move> move;
    Vec2 from;
    Vec2 to;
    while (IsPlaying(*this)) {
        move = Bot::ChooseMove(Get<PuzzleController>().GetPuzzleData());
        ASSERT_TRUE(move && !move->isTap());
        std::filesystem::remove_all(left.path());
        std::filesystem::copy(dataFolder(), left.path(), std::filesystem::copy_options::recursive);
        from = PointOfCell(move->cell);
        to = PointOfCell(move->cell + move->step);
        Drag(from, to);
    }
    ASSERT_EQ(Get<IModalStateChanger>().activeIndex(), ModalIndex::PuzzleClear) << "the bot has lost the stage";
    for (const std::uint64_t seed : {11, 12}) ASSERT_TRUE(ClearsWithOtherLuck(left.path(), *move, seed)) << seed;

    const std::string arguments =
        Format("'{0}' {1} {2} {3} {4}", left.path(), Place(start), Place(closeBanner), Place(from), Place(to));
    EXPECT_EQ(RunInRealWindow("real-window-stage", arguments), 0);
}

} // namespace
} // namespace Orlep
