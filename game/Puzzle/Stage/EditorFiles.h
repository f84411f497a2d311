#pragma once

#include <string>
#include <string_view>

namespace Engine {
class IFileSystem;
}

namespace Orlep::Puzzle {

class StageData;

/// Where the stage editor keeps its files.
struct EditorFiles {
    Engine::IFileSystem& fileSystem;
    /// The application's data path.
    std::string dataPath;

    std::string StageFolder() const { return dataPath + "/Orlep/PuzzleData/Stage"; }
    /// Two folders above the data path.
    std::string UndoFolder() const;
};

/// The file that holds a stage, without its folder: "000012.json" for the stage number "12", "NAME.json" else.
std::string StageFileName(std::string_view name);

/// Reads a stage that may be unfinished, but has both its lists and a board of a legal shape. Raises an error
/// otherwise.
StageData ReadEditorStage(std::string_view json);

} // namespace Orlep::Puzzle
