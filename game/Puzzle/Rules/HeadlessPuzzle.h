#pragma once

#include "engine/Core/Container.h"
#include "engine/Core/Log.h"
#include "game/Puzzle/Rules/TurnRunner.h"

namespace Orlep::Puzzle {

/// The rules on their own, with their own chance and no log: for tests, benchmarks and bots. One seed and one list
/// of moves give one game. It shares nothing, so each thread can have one, and it can play any number of stages.
///
///     HeadlessPuzzle game(seed);
///     game.runner().Start(stage);
///     while (game.runner().state() == StageState::Playing) game.runner().Play(game.runner().LegalMoves().front());
class HeadlessPuzzle {
public:
    /// It keeps no suspend file, unless another IPuzzleSaveDataManager is added to its scope before its first use.
    explicit HeadlessPuzzle(std::uint64_t seed);

    void Reseed(std::uint64_t seed) { m_Random = Engine::Random(seed); }

    Engine::Container& scope() { return m_Scope; }
    TurnRunner& runner() { return m_Scope.Get<TurnRunner>(); }
    PuzzleController& controller() { return m_Scope.Get<PuzzleController>(); }
    PuzzleData& data() { return controller().GetPuzzleData(); }

private:
    Engine::Random m_Random;
    Engine::Container m_Scope;
};

} // namespace Orlep::Puzzle
