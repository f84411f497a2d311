#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class IClock;
class IFileSystem;
class ILog;
} // namespace Engine

namespace Orlep::Editor {

/// An undo history that outlasts the program: one JSON file for each state, named by the time of its saving, so that
/// the order of the names is the order of the states. It starts at the newest file. File errors reach the caller.
class JsonUndoRedoManager {
public:
    static constexpr int s_MaxHistory = 100;

    JsonUndoRedoManager(Engine::IFileSystem& files, const Engine::IClock& clock, Engine::ILog& log, std::string folder);

    /// Drops what was undone, and the oldest states beyond the limit.
    void Save(std::string_view json);
    /// None at either end of the history.
    std::optional<std::string> Undo();
    std::optional<std::string> Redo();
    std::optional<std::string> LoadCurrent() const;

private:
    std::vector<std::string> GetOrderedFiles() const;
    int NewestIndex() const;
    std::string NextName() const;
    void DeleteRedoFiles();
    void TrimHistory();

    Engine::IFileSystem& m_Files;
    const Engine::IClock& m_Clock;
    Engine::ILog& m_Log;
    std::string m_HistoryFolder;
    /// The file that holds the state on show; -1 when there is none.
    int m_CurrentIndex = -1;
};

} // namespace Orlep::Editor
