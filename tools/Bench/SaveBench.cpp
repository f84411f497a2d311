#include "engine/Services/Application.h"
#include "framework/Common/Crypt.h"
#include "framework/Common/EngineLogger.h"
#include "game/Save/SaveDataAccessor.h"
#include "game/Server/LogDataManager.h"
#include "platform/Headless/VirtualClock.h"
#include "platform/Local/LocalFileSystem.h"
#include "platform/Local/TemporaryFolder.h"
#include "tools/Bench/LateGameSave.h"
#include "tools/Bench/LoggedErrors.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace Orlep {

namespace {

constexpr int QueuedRecords = 200;

/// A late game with a long action log, on a real disk that is waited for or not.
struct LateGame {
    explicit LateGame(Platform::LocalFileSystem::Flush flush = Platform::LocalFileSystem::Flush::Never) : files(flush) {
        for (int count = 1; count <= QueuedRecords / 2; ++count) {
            actionLog.AppendGetItem(LogItemId::FreeCoin, count, count * count, LogAction::PuzzleReward);
            actionLog.AppendUpdateDataInt(LogDataId::StageNum, count, LogAction::PuzzleClear);
        }
    }

    bool Save() {
        record.logData = actionLog.logData();
        return accessor.Save(record);
    }

    ErrorLog log;
    Corvane::EngineLogger logger{log};
    Platform::VirtualClock clock;
    Platform::TemporaryFolder folder;
    Platform::LocalFileSystem files;
    Engine::Application application{{.dataFolder = folder.path()}};
    Corvane::Crypt crypt{std::string(32, 'k'), std::string(16, 'v')};
    SaveDataAccessor accessor{{application, files, clock, crypt, logger}};
    LogDataManager actionLog{clock, log};
    SaveData record = LateGameSave(clock.Now());
};

/// The game saves inside a frame at every checkpoint, so this should stay near 1 ms, waiting for the disk as the game
/// does.
void SaveLateGame(benchmark::State& state, Platform::LocalFileSystem::Flush flush) {
    LateGame game(flush);
    for ([[maybe_unused]] const auto iteration : state) {
        if (!game.Save()) state.SkipWithError("The disk is nearly full");
    }
    FailOnLoggedError(state, game.log.errors);
}
BENCHMARK_CAPTURE(SaveLateGame, Written, Platform::LocalFileSystem::Flush::Never)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SaveLateGame, OnTheDisk, Platform::LocalFileSystem::Flush::ToDisk)->Unit(benchmark::kMillisecond);

/// Reading that save back from the disk and deciphering it, and its action log with it, as the game does at a start.
void LoadLateGame(benchmark::State& state) {
    LateGame game;
    if (!game.Save()) return state.SkipWithError("The disk is nearly full");
    for ([[maybe_unused]] const auto iteration : state) {
        const std::shared_ptr<const SaveData> save = game.accessor.Load(true);
        if (!save) {
            state.SkipWithError("The save does not load");
            break;
        }
        game.actionLog.Load(save->logData);
    }
    FailOnLoggedError(state, game.log.errors);
}
BENCHMARK(LoadLateGame)->Unit(benchmark::kMillisecond);

} // namespace

} // namespace Orlep
