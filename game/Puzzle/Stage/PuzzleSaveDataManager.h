#pragma once

#include "game/Puzzle/Stage/IPuzzleSaveDataManager.h"

#include <cstdint>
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
    bool RewriteLostBoard() override;
    void RedoLostDeletion() override;

private:
    /// The last change asked for, to be asked for again if the disk loses it.
    struct Change {
        std::uint64_t ticket = 0;
        /// What was written, or nothing for a deletion; a later board that was refused at once takes its place.
        std::optional<std::string> content;
    };

    std::unique_ptr<PuzzleData> Read();
    bool Write(const std::string& content);
    void SetAside();
    /// The last change, if the disk lost it.
    const Change* Lost() const;

    Deps m_Deps;
    std::string m_FilePath;
    std::optional<Change> m_LastChange;
};

} // namespace Orlep::Puzzle
