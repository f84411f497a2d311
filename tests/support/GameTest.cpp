/*
 * Runs a game for a test on an overlay folder and a data folder, and turns errors still in its log
 * into test failures when it is destroyed. The file helpers go straight to the disk, while the
 * others read the log or step frames. Overlay files and options have to be in place before the
 * game reads them.
 */
#include "tests/support/GameTest.h"

#include "engine/Core/Json.h"
#include "engine/Scene/World.h"
#include "platform/Local/LocalFileSystem.h"

#include <filesystem>
#include <iostream>

namespace Orlep {

namespace {

Platform::LocalFileSystem Files() {
    return Platform::LocalFileSystem(Platform::LocalFileSystem::Flush::Never);
}

// Makes the parent folder first, so that a nested path such as "config/a.json" can be written into
// a folder that is still empty.
void WriteBelow(const std::filesystem::path& folder, const std::string& path, std::string_view content) {
    Files().CreateFolder((folder / path).parent_path());
    Files().Write(folder / path, content);
}

} // namespace

TestGame::TestGame() {
    options().overlay = m_Overlay.path();
    if (std::getenv("ORLEP_LOG")) log().EchoTo(m_Console);
}

TestGame::~TestGame() {
    // Stops the game before the log is read, so that errors logged on the way down count as well,
    // and while the overlay folder and console still exist.
    Stop();
    for (const std::string& error : log().errors()) ADD_FAILURE() << "The game logged an error: " << error;
}

void TestGame::Overlay(const std::string& path, std::string_view content) {
    WriteBelow(m_Overlay.path(), path, content);
}

// A seed set beforehand is kept. Otherwise, if the other game has seed 7, the first to join gets 8
// and the second 9.
void TestGame::JoinBackendOf(TestGame& other) {
    const std::string& backend = other.options().backend;
    // An empty option stands for the default file in a game's own data folder, so the other game's
    // path is spelled out here.
    options().backend = backend.empty() ? other.dataFolder() + "/" + DefaultBackendFile : backend;
    // With one seed, the two would draw the same device id and the same player id.
    if (!options().seed) options().seed = other.options().seed.value_or(DefaultSeed) + ++other.m_Joiners;
    clock().Set(other.clock().UtcNow());
}

bool TestGame::HasFile(const std::string& name) {
    return Files().Exists(dataFolder() + "/" + name);
}

std::string TestGame::ReadFile(const std::string& name) {
    return Files().Read(dataFolder() + "/" + name);
}

std::vector<std::string> TestGame::FilesNamed(std::string_view part) {
    std::vector<std::string> names;
    for (const std::string& path : Files().List(dataFolder(), "")) {
        const std::string name = std::filesystem::path(path).filename().string();
        // Matches the last part of the path alone: "saves/a.json" is found by "a.js", but not by
        // "saves".
        if (name.find(part) != name.npos) names.push_back(name);
    }
    return names;
}

void TestGame::WriteFile(const std::string& name, std::string_view content) {
    WriteBelow(dataFolder(), name, content);
}

bool TestGame::HasLogged(std::string_view text) {
    return std::ranges::any_of(log().lines(), [text](const std::string& line) { return line.find(text) != line.npos; });
}

int TestGame::FramesAtRestWhile(const std::function<bool()>& isPlaying) {
    constexpr int MostFrames = 600;
    int atRest = 0;
    for (int frame = 0; frame < MostFrames && isPlaying(); ++frame) {
        Frames();
        // Asks again after the frame, so the one in which the play ends is not counted: an
        // animation over in its third frame gives at most 2.
        if (isPlaying() && !world().loop().keepsFullRate()) ++atRest;
    }
    EXPECT_FALSE(isPlaying()) << "it plays for more than " << MostFrames << " frames";
    return atRest;
}

void PrintTo(const GameState& state, std::ostream* out) {
    *out << state.ToJson().Dump();
}

} // namespace Orlep
