#pragma once

#include "game/Puzzle/Stage/IPuzzleSaveDataManager.h"

#include <optional>
#include <string>

namespace Corvane {
class Crypt;
class ILogger;
} // namespace Corvane

namespace Engine {
class IApplication;
class IClock;
class IFileSystem;
class ILog;
class Random;
} // namespace Engine

namespace Orlep::Puzzle {

/// "PuzzleSaveData.dat" in the player's folder: the puzzle's JSON, enciphered, on one line.
class PuzzleSaveDataManager final : public IPuzzleSaveDataManager {
public:
    struct Deps {
        Corvane::ILogger& logger;
        const Corvane::Crypt& crypt;
        Engine::IFileSystem& files;
        const Engine::IApplication& application;
        const Engine::IClock& clock;
        // For the puzzle that Load makes.
        Engine::Random& random;
        Engine::ILog& log;
    };

    explicit PuzzleSaveDataManager(Deps deps);

    bool Save(const PuzzleData& puzzleData) override;
    std::unique_ptr<PuzzleData> Load() override;
    void Clear() override;
    bool Exists() override;

private:
    std::unique_ptr<PuzzleData> Read();
    void SetAside();

    Deps m_Deps;
    std::string m_FilePath;
};

} // namespace Orlep::Puzzle
