#pragma once

#include "platform/Local/ConsoleLog.h"
#include "platform/Local/TemporaryFolder.h"
#include "tools/Drive/Driver.h"

#include <gmock/gmock.h>

#include <functional>

namespace Orlep {

/// The whole game in a data folder of its own. An error that it logs fails the test, unless `log().TakeErrors()` has
/// taken it. Set ORLEP_LOG=1 to see the log.
class TestGame : public Driver {
public:
    TestGame();
    ~TestGame() override;

    /// Stands in for a baked asset or a file of config/. Most are read once, so call this before the game starts.
    void Overlay(const std::string& path, std::string_view content);

    /// Makes this game, which must not have started, a second device on the other's back end.
    void JoinBackendOf(TestGame& other);

    /// Files of the data folder, by name.
    bool HasFile(const std::string& name);
    std::string ReadFile(const std::string& name);
    void WriteFile(const std::string& name, std::string_view content);
    /// The names of the data folder's files that contain the text.
    std::vector<std::string> FilesNamed(std::string_view part);

    /// Whether a line of the log contains the text.
    bool HasLogged(std::string_view text);

    /// Runs frames for as long as something plays, at most ten seconds of them, and counts those after which it still
    /// plays but nothing held the full frame rate: in a window left alone for a while, the next would come at the
    /// resting rate.
    int FramesAtRestWhile(const std::function<bool()>& isPlaying);

private:
    Platform::TemporaryFolder m_Overlay;
    Platform::ConsoleLog m_Console{Engine::LogLevel::Debug};
    int m_Joiners = 0;
};

/// A test that plays the game:
///
///     TEST_F(SettingsTest, MusicStaysOffAfterARestart) {
///         options().scene = "Game";
///         Do(R"(tap SettingButton
///               tap BgmToggle
///               restart)");
///         EXPECT_EQ(Get<Engine::IPreferences>().GetString("BGM"), "False");
///     }
class GameTest : public testing::Test, public TestGame {};

void PrintTo(const GameState& state, std::ostream* out);

} // namespace Orlep
