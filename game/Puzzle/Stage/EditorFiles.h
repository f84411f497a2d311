#pragma once

#include <string>

namespace Engine {
class IFileSystem;
}

namespace Orlep::Puzzle {

/// Where the stage editor keeps its files.
struct EditorFiles {
    Engine::IFileSystem& fileSystem;
    /// The application's data path.
    std::string dataPath;

    std::string StageFolder() const { return dataPath + "/Orlep/PuzzleData/Stage"; }
    /// Two folders above the data path.
    std::string UndoFolder() const;
};

} // namespace Orlep::Puzzle
