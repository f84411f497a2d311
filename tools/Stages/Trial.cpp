/*
 * Lets the bot play a stage repeatedly and keeps the length of each win in order, so that one
 * trial can tell the win rate for any smaller number of moves too.
 */
#include "tools/Stages/Trial.h"

#include "game/Puzzle/Rules/HeadlessPuzzle.h"
#include "tools/Bot/FairBot.h"

namespace Orlep::Stages {

using Puzzle::StageState;

double Trial::WinRate(int moves) const {
    // Counts the wins that took at most this many moves; the list must be sorted. Wins of 10, 12
    // and 15 in 4 plays give 0.5 for 12 moves.
    return static_cast<double>(std::ranges::upper_bound(movesToWin, moves) - movesToWin.begin()) / plays;
}

Trial RunTrial(Puzzle::StageData stage, int moves, int plays, std::uint64_t seed) {
    stage.UpdateTurn(moves);
    Puzzle::HeadlessPuzzle game(seed);
    Puzzle::TurnRunner& runner = game.runner();
    const Puzzle::PuzzleData& puzzle = game.data();

    Trial trial{.plays = plays};
    int turns = 0;
    for (int play = 0; play < plays; ++play) {
        runner.Start(stage);
        for (; runner.state() == StageState::Playing; ++turns) {
            trial.choices += static_cast<double>(puzzle.hintDataList().size());
            const std::optional<Puzzle::Move> move = Bot::ChooseMove(puzzle);
            if (!move || !runner.Play(*move)) throw std::runtime_error("the rules refused the bot's move");
        }
        // turnCount holds the moves left, so the difference is the moves used.
        if (runner.state() == StageState::Cleared) trial.movesToWin.push_back(moves - puzzle.turnCount);
        if (runner.state() == StageState::Stuck) ++trial.stuck;
    }
    trial.choices /= std::max(turns, 1);
    std::ranges::sort(trial.movesToWin);
    return trial;
}

std::uint64_t SeedFor(int stageId, std::uint64_t seed) {
    return Engine::Random(seed).Next() + static_cast<std::uint64_t>(stageId);
}

} // namespace Orlep::Stages
