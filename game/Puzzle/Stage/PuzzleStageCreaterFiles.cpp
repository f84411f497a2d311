/*
 * Reads and writes the stage files of the editor, and keeps a debugging copy of a puzzle as a
 * string. Loading tries the stage folder, then the undo folder, and replaces the caller's stage
 * only after the text has been parsed and checked. Saving makes no such check, so a stage that was
 * saved may still be refused on loading.
 */
#include "game/Puzzle/Stage/PuzzleStageCreater.h"

#include "engine/Core/Json.h"
#include "engine/Services/IFileSystem.h"
#include "framework/Common/ILogger.h"
#include "game/Puzzle/Board/Describe.h"
#include "game/Puzzle/Stage/EditorFiles.h"
#include "game/Puzzle/Stage/PuzzleJson.h"
#include "game/Puzzle/Stage/StageValidator.h"

#include <filesystem>
#include <stdexcept>

namespace Orlep::Puzzle {

namespace {

// Number is int for saving and 64 bits wide for loading. A name that did not parse arrives as an
// empty optional and throws; 7 becomes "000007.json".
template <typename Number>
std::string StagePath(const EditorFiles& files, std::optional<Number> number, std::string_view fileName) {
    if (!number) throw std::invalid_argument(Describe("\"{0}\" is not a stage number", fileName));
    return Describe("{0}/{1:D6}.json", files.StageFolder(), *number);
}

} // namespace

// Resolved as text, without looking at the disk: a dataPath of "/a/b/c" gives
// "/a/PuzzleEditorUndoHistory".
std::string EditorFiles::UndoFolder() const {
    return (std::filesystem::path(dataPath) / "../../PuzzleEditorUndoHistory").lexically_normal().string();
}

std::string StageFileName(std::string_view name) {
    if (const auto number = Engine::ParseInt64(name)) return Describe("{0:D6}.json", *number);
    return Describe("{0}.json", name);
}

StageData ReadEditorStage(std::string_view json) {
    StageData stage = ReadStage(json);
    RequireNone(CheckBoardShape(stage));
    if (!stage.hasTargetList()) throw std::runtime_error("the target list is missing");
    // An empty list is accepted if the file wrote one. The stage itself cannot tell that from a
    // missing key, so the JSON is parsed a second time, and only when the list is empty.
    if (stage.generatePieceList().empty() && Engine::Json::Parse(json)["m_GeneratePieceList"].isNull())
        throw std::runtime_error("the generate list is missing");
    return stage;
}

StageData PuzzleStageCreater::Load(std::string_view json) {
    return ReadStage(json);
}

void PuzzleStageCreater::SaveEditor(const EditorFiles& files, const StageData& stageData,
                                    std::string_view fileName) const {
    const std::string path = StagePath(files, Engine::ParseInt(fileName), fileName);
    files.fileSystem.CreateFolder(files.StageFolder());
    files.fileSystem.WriteAtomically(path, WriteStage(stageData));
}

void PuzzleStageCreater::LoadEditor(const EditorFiles& files, StageData& stageData, std::string_view fileName) const {
    std::string path = StagePath(files, Engine::ParseInt64(fileName), fileName);
    // The undo file carries the name as given, without padding: "7" looks for "000007.json" first
    // and then for "7.json".
    if (!files.fileSystem.Exists(path)) path = Describe("{0}/{1}.json", files.UndoFolder(), fileName);
    if (!files.fileSystem.Exists(path)) return m_Deps.logger.Log("File not found: " + path);

    const std::string text = files.fileSystem.Read(path);
    m_Deps.logger.Log(Describe("LoadEditor : {0} \n{1}", fileName, text));
    stageData = ReadEditorStage(text);
    m_Deps.logger.Log(Describe("stageData : {0}", stageData.pieceData().width()));
    m_Deps.logger.Log(Describe("stageData : {0}", stageData.pieceData().height()));
}

void PuzzleStageCreater::TestSave(const PuzzleData& puzzleData) {
    m_JsonTest = WritePuzzle(puzzleData, JsonStyle::Indented);
    m_Deps.logger.Log("Save : " + m_JsonTest);
}

void PuzzleStageCreater::TestLoad(PuzzleData& puzzleData) {
    // Read and linked in a separate puzzle, so that an exception on the way leaves the caller's
    // puzzle as it was.
    PuzzleData copy(puzzleData.random(), puzzleData.log());
    ReadPuzzle(m_JsonTest, copy);
    InitParentConnect(copy);
    puzzleData = std::move(copy);
}

} // namespace Orlep::Puzzle
