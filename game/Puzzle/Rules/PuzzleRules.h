#pragma once

namespace Engine {
class Container;
}

namespace Orlep::Puzzle {

/// Registers PuzzleController and the rule services behind it. The scope must also offer Engine::Random,
/// Engine::ILog, Corvane::ILogger and an IPuzzleSaveDataManager.
void AddPuzzleRules(Engine::Container& scope);

} // namespace Orlep::Puzzle
