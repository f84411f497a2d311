/*
 * Runs the puzzle rules headless against the real suspend save manager, on files, clock and log
 * that a test controls. The constructor takes the scope of the game and puts the rig's own
 * services in it, replacing the logger and the save manager that were registered there. FlakyFiles
 * fails on flags, which a test can flip between two calls on the same rig.
 */
#pragma once

#include "engine/Services/Application.h"
#include "engine/Services/MemoryFileSystem.h"
#include "framework/Common/Crypt.h"
#include "framework/Common/ILogger.h"
#include "game/Puzzle/Rules/HeadlessPuzzle.h"
#include "game/Puzzle/Stage/PuzzleSaveDataManager.h"
#include "platform/Headless/VirtualClock.h"

namespace Orlep::Puzzle {

/// Files in memory that can be made to fail half way through a write.
class FlakyFiles final : public Engine::MemoryFileSystem {
public:
    void Write(const std::string& path, std::string_view content) override {
        // Half of the content is stored before the throw, so a torn file is left behind: 5 bytes
        // leave 2.
        MemoryFileSystem::Write(path, failing ? content.substr(0, content.size() / 2) : content);
        if (failing) throw Engine::FileError("The disk is full");
    }
    void Delete(const std::string& path) override {
        // Throws before the base class is reached, so the file stays.
        if (undeletable) throw Engine::FileError("Cannot delete " + path + ": Is a directory");
        MemoryFileSystem::Delete(path);
    }

    bool failing = false;
    bool undeletable = false;
};

/// The rules with a real suspend file, on files of the given kind.
template <class Files = FlakyFiles>
struct BasicSuspendRig : Corvane::ILogger {
    static constexpr const char* Path = "/data/PuzzleSaveData.dat";

    // Arguments after the seed reach the constructor of Files as lvalues, so temporaries do not
    // bind.
    template <class... FileArguments>
    explicit BasicSuspendRig(std::uint64_t seed = 1, FileArguments&... fileArguments)
        : files(fileArguments...), game(seed) {
        Engine::Container& scope = game.scope();
        scope.Unregister<Corvane::ILogger>();
        scope.AddInstance<Corvane::ILogger>(*this);
        scope.AddInstance(crypt);
        scope.AddInstance<Files, Engine::IFileSystem>(files);
        scope.AddInstance<Engine::Application, Engine::IApplication>(application);
        scope.AddInstance<Engine::IClock>(clock);
        scope.Unregister<IPuzzleSaveDataManager>();
        scope.Add<PuzzleSaveDataManager, IPuzzleSaveDataManager>();
    }

    void Log(std::string_view line) override { lastLine = line; }

    std::string lastLine;
    Corvane::Crypt crypt{std::string(32, 'k'), std::string(16, 'v')};
    Files files;
    Engine::Application application;
    Platform::VirtualClock clock;
    // Declared last, so destroyed first, while the services its scope was given still exist.
    HeadlessPuzzle game;
};

using SuspendRig = BasicSuspendRig<>;

} // namespace Orlep::Puzzle
