#include "engine/Core/Format.h"
#include "engine/Services/FolderAssets.h"
#include "tests/support/GameTest.h"

namespace Orlep {
namespace {

using RealWindowTest = GameTest;

TEST_F(RealWindowTest, EscapeAndAClickOnTheQuitButtonEndTheGame) {
    // The headless game tells where the button is, so that its layout may change.
    WaitFor(MenuIndex::Title);
    Open(ModalIndex::Quit);
    const Engine::Vec2 button = PointOf(NodeNamed("QuitButton"));

    const std::string command =
        Engine::Format("xvfb-run -a tests/app/real-window '{0}/../bin/orlep' {1} {2}", Engine::BakedFolder(),
                       Engine::RoundToInt(button.x), Engine::RoundToInt(button.y));
    EXPECT_EQ(std::system(command.c_str()), 0);
}

} // namespace
} // namespace Orlep
