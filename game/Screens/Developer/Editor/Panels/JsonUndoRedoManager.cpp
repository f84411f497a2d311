/*
 * Keeps the history as files in a folder and a current index into their sorted list. Save cuts off
 * the states after the index, writes a new last file, points the index at it and then trims the
 * oldest. Undo and Redo only move the index and read the file there. The folder is listed afresh
 * on each use, so the index has to be adjusted whenever files go from the front.
 */
#include "game/Screens/Developer/Editor/Panels/JsonUndoRedoManager.h"

#include "engine/Core/Format.h"
#include "engine/Core/Log.h"
#include "engine/Core/Time.h"
#include "engine/Services/IFileSystem.h"

namespace Orlep::Editor {

using namespace Engine;

namespace {

constexpr std::string_view NamePattern = "yyyyMMddHHmmssfff";
constexpr std::string_view Extension = ".json";

/// None for a file that someone else has put there.
std::optional<LocalTime> TimeOfFile(std::string_view path) {
    // The path must end in the extension, which the listing by extension ensures. Without a slash,
    // rfind gives npos, and adding 1 wraps to 0, so the whole path is taken as the name.
    path.remove_suffix(Extension.size());
    return LocalTime::Parse(path.substr(path.rfind('/') + 1), NamePattern);
}

} // namespace

JsonUndoRedoManager::JsonUndoRedoManager(IFileSystem& files, const IClock& clock, ILog& log, std::string folder)
    : m_Files(files), m_Clock(clock), m_Log(log), m_HistoryFolder(std::move(folder)) {
    m_Files.CreateFolder(m_HistoryFolder);
    m_CurrentIndex = NewestIndex();
}

void JsonUndoRedoManager::Save(std::string_view json) {
    // Undone states go first, or they would stay in the list before the new one. With files 0 to 2
    // and the index at 1, file 2 is deleted and the new state takes its place.
    DeleteRedoFiles();
    const std::string name = NextName();
    m_Log.Debug("JsonUndoRedoManager SaveAsync " + name);
    m_Files.WriteAtomically(Format("{0}/{1}{2}", m_HistoryFolder, name, Extension), json);
    m_CurrentIndex = NewestIndex();
    TrimHistory();
}

std::optional<std::string> JsonUndoRedoManager::Undo() {
    m_Log.Debug(Format("Undo {0}", m_CurrentIndex));
    // Index 0 is the oldest state and -1 an empty history, and neither has anything before it.
    if (m_CurrentIndex < 1) return std::nullopt;
    --m_CurrentIndex;
    return LoadCurrent();
}

std::optional<std::string> JsonUndoRedoManager::Redo() {
    m_Log.Debug(Format("Redo {0}", m_CurrentIndex));
    if (m_CurrentIndex >= NewestIndex()) return std::nullopt;
    ++m_CurrentIndex;
    return LoadCurrent();
}

std::optional<std::string> JsonUndoRedoManager::LoadCurrent() const {
    const std::vector<std::string> files = GetOrderedFiles();
    if (m_CurrentIndex < 0 || m_CurrentIndex >= std::ssize(files)) return std::nullopt;
    return m_Files.Read(files[static_cast<std::size_t>(m_CurrentIndex)]);
}

std::vector<std::string> JsonUndoRedoManager::GetOrderedFiles() const {
    // Index and file match only if the listing is sorted by name, oldest first.
    return m_Files.List(m_HistoryFolder, Extension);
}

int JsonUndoRedoManager::NewestIndex() const {
    return static_cast<int>(GetOrderedFiles().size()) - 1;
}

/// Later than every other, also for two edits in one millisecond and after the clock was set back.
std::string JsonUndoRedoManager::NextName() const {
    LocalTime time = m_Clock.Now();
    // If the newest file is stamped 5 ms ahead of the clock, the new name is 6 ms ahead of it.
    for (const std::string& file : GetOrderedFiles())
        if (const auto saved = TimeOfFile(file)) time = std::max(time, *saved + std::chrono::milliseconds(1));
    return time.ToString(NamePattern);
}

void JsonUndoRedoManager::DeleteRedoFiles() {
    for (auto files = GetOrderedFiles(); std::ssize(files) > m_CurrentIndex + 1; files.pop_back())
        m_Files.Delete(files.back());
}

void JsonUndoRedoManager::TrimHistory() {
    const std::vector<std::string> files = GetOrderedFiles();
    // Adding to the left side avoids an unsigned subtraction, which would wrap around for fewer
    // than 100 files. With 101 files one is deleted, and the index drops from 100 to 99 to stay on
    // the same state.
    for (std::size_t oldest = 0; oldest + s_MaxHistory < files.size(); ++oldest) {
        m_Files.Delete(files[oldest]);
        --m_CurrentIndex;
    }
}

} // namespace Orlep::Editor
