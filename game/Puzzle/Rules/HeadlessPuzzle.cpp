/*
 * Fills a container with one random source, a log that throws on errors, a mock save manager, the
 * shared rules and the turn runner, so that a whole game runs from a seed.
 */
#include "game/Puzzle/Rules/HeadlessPuzzle.h"

#include "framework/Common/ILogger.h"
#include "game/Puzzle/Rules/PuzzleRules.h"
#include "game/Puzzle/Stage/MockPuzzleSaveDataManager.h"

#include <stdexcept>

namespace Orlep::Puzzle {

namespace {

/// With nobody to read the log, an error has to be raised instead.
class SilentLog final : public Engine::ILog, public Corvane::ILogger {
public:
    // Text of any level but Error is dropped.
    void Write(Engine::LogLevel level, std::string_view text) override {
        if (level == Engine::LogLevel::Error) throw std::runtime_error(std::string(text));
    }
    void Log(std::string_view) override {}
};

} // namespace

HeadlessPuzzle::HeadlessPuzzle(std::uint64_t seed) : m_Random(seed) {
    m_Scope.AddInstance(m_Random);
    m_Scope.Add<SilentLog, Engine::ILog, Corvane::ILogger>();
    m_Scope.Add<MockPuzzleSaveDataManager, IPuzzleSaveDataManager>();
    AddPuzzleRules(m_Scope);
    m_Scope.Add<TurnRunner>();
}

} // namespace Orlep::Puzzle
