/*
 * Checks, plays, tunes and tabulates the stages of the stage folder. Check, Play and Tune take the
 * stages that the options select, work on them in parallel through Options::ForEach and print the
 * results afterwards. Each worker writes only to the slot of its own index, so the results need no
 * lock and keep the order of the stages. Check and Play send a stage through its JSON form first,
 * while Tune plays the map as loaded and then stores the moves it chose.
 */
#include "tools/Stages/Commands.h"

#include "game/Puzzle/Board/Describe.h"
#include "game/Puzzle/Stage/PuzzleJson.h"
#include "game/Puzzle/Stage/StageValidator.h"
#include "tools/Stages/Pacing.h"

#include <fmt/core.h>
#include <unistd.h>

#include <atomic>

namespace Orlep::Stages {

using Puzzle::Describe;

namespace {

/// The stage as the game will read it from the baked file.
Puzzle::StageData LoadAsShipped(const StageSource& source) {
    return Puzzle::ReadStage(WriteStage(source.Load(), Puzzle::JsonStyle::Compact));
}

Trial RunNamedTrial(const StageSource& source, const Puzzle::StageData& stage, int moves, const Options& options) {
    try {
        // The seed depends only on the stage id and the seed option, so neither the thread nor the
        // selection of other stages changes a result.
        return RunTrial(stage, moves, options.plays, SeedFor(source.id, options.seed));
    } catch (const std::exception& error) {
        // Many stages are played at once, so the error has to say which one it came from.
        throw Bake::Error(source.Name() + ": " + error.what());
    }
}

// The wins are worked out again from the rate at these moves, because Tune plays on to MostMoves
// and some of its wins may come later than that. A rate of 0.57 over 200 plays prints 114 wins.
std::string ResultLine(int stageId, DifficultyLevel level, int moves, const Trial& trial) {
    const double rate = trial.WinRate(moves);
    const Band band = BandOf(stageId, level);
    std::string line = fmt::format("{} {} {} {} moves={} rate={:.0f}%", stageId, trial.plays,
                                   std::lround(rate * trial.plays), NameOf(level), moves, 100 * rate);
    // Without a win there is no middle entry to read, so the median is left out.
    if (trial.wins() > 0) line += fmt::format(" median={}", trial.movesToWin[trial.movesToWin.size() / 2]);
    if (trial.stuck > 0) line += fmt::format(" stuck={}", trial.stuck);
    if (!band.Holds(rate)) line += rate < band.low ? " too-hard" : " too-easy";
    return line;
}

void PrintLines(const std::vector<std::string>& lines) {
    for (const std::string& line : lines)
        if (!line.empty()) fmt::print("{}\n", line);
}

void WriteTable(const Bake::Path& file, const std::vector<std::string>& rows) {
    // No rows still give a valid, empty JSON array.
    Bake::WriteFile(file, "[\n  " + Engine::Join(rows, ",\n  ") + "\n]\n");
}

} // namespace

// Throws rather than returning an empty list, so a mistyped range does not pass for a success.
std::vector<StageSource> Options::SelectedStages() const {
    std::vector<StageSource> stages = ReadStageFolder(stageFolder());
    std::erase_if(stages, [this](const StageSource& stage) { return !Selects(stage.id); });
    if (stages.empty()) throw Bake::Error(fmt::format("{} has no such stage", stageFolder().string()));
    return stages;
}

void Options::ForEach(std::size_t count, const std::function<void(std::size_t)>& work) const {
    constexpr std::size_t StagesPerLogLine = 100;
    const bool isTerminal = isatty(STDERR_FILENO) != 0;
    std::atomic<std::size_t> finished = 0;
    const auto workAndShow = [&](std::size_t index) {
        work(index);
        // Each call gets a number of its own from the atomic increment, so exactly one sees the
        // full count and ends the progress line. Away from a terminal, 250 stages print at 100,
        // 200 and 250.
        const std::size_t done = ++finished;
        if (isTerminal || done == count || done % StagesPerLogLine == 0)
            fmt::print(stderr, "{} of {}{}", done, count, isTerminal && done < count ? '\r' : '\n');
    };
    Bake::ForEachInParallel(count, workAndShow, threads);
}

bool Check(const Options& options) {
    const std::vector<StageSource> stages = options.SelectedStages();
    std::vector<std::string> reports(stages.size());
    // An empty report means that the stage is fit, which both PrintLines and the count below rely
    // on.
    options.ForEach(stages.size(), [&](std::size_t i) {
        try {
            std::vector<std::string> lines;
            for (const Puzzle::StageFault& fault : CheckFitToShip(LoadAsShipped(stages[i])))
                lines.push_back(Describe("{0}: {1}", stages[i].Name(), fault));
            reports[i] = Engine::Join(lines, "\n");
        } catch (const Bake::Error& error) {
            // A stage that fails with a Bake::Error counts as unfit, and the others are still
            // checked.
            reports[i] = error.what();
        }
    });
    PrintLines(reports);
    const auto fit = std::ranges::count(reports, "");
    fmt::print("{} of {} stages are fit to ship\n", fit, stages.size());
    return fit == std::ssize(stages);
}

bool Play(const Options& options) {
    const std::vector<StageSource> stages = options.SelectedStages();
    std::vector<std::string> lines(stages.size());
    options.ForEach(stages.size(), [&](std::size_t i) {
        const Puzzle::StageData stage = LoadAsShipped(stages[i]);
        const Trial trial = RunNamedTrial(stages[i], stage, stage.turnCount(), options);
        lines[i] = ResultLine(stages[i].id, stage.difficultyLevel(), stage.turnCount(), trial);
    });
    PrintLines(lines);
    return true;
}

bool Tune(const Options& options) {
    std::vector<StageSource> stages = options.SelectedStages();
    std::erase_if(stages,
                  [](const StageSource& stage) { return !stage.map || stage.map->level == DifficultyLevel::Bonus; });
    std::vector<std::string> lines(stages.size());
    options.ForEach(stages.size(), [&](std::size_t i) {
        StageMap& map = stages[i].map.value();
        // Playing up to MostMoves lets one trial serve to compare every smaller number of moves.
        const Trial trial = RunNamedTrial(stages[i], stages[i].Load(), MostMoves, options);
        map.moves = ChooseMoves(trial, map.id, map.level);
        lines[i] = ResultLine(map.id, map.level, map.moves, trial);
    });
    // The maps are stored one after another once the parallel work is done, since several of them
    // can share a file.
    for (const StageSource& stage : stages) StoreMap(stage.file, stage.map.value());
    PrintLines(lines);
    return true;
}

bool WriteTables(const Options& options) {
    std::vector<std::string> normal;
    std::vector<std::string> bonus;
    // Reads the whole folder whatever range is selected, because each table is written anew and
    // would lose the stages left out.
    for (const StageSource& stage : ReadStageFolder(options.stageFolder())) {
        const std::string rest = fmt::format(R"("m_StageId": {}, "m_Level": "{}", "m_IsChallenge": false)", stage.id,
                                             NameOf(stage.Load().difficultyLevel()));
        // Ids above BonusIdBase are bonus stages. BonusIdBase + 3 becomes bonus 3, listed at stage
        // 3 * StagesPerBonus.
        if (const int number = stage.id - BonusIdBase; number > 0)
            bonus.push_back(
                fmt::format(R"({{"m_BonusNum": {}, "m_StageNum": {}, {}}})", number, number * StagesPerBonus, rest));
        else
            normal.push_back(fmt::format(R"({{"m_StageNum": {}, {}}})", stage.id, rest));
    }
    WriteTable(options.source / "assets/master/StageSummary.json", normal);
    WriteTable(options.source / "assets/master/BonusStageSummary.json", bonus);
    return true;
}

} // namespace Orlep::Stages
