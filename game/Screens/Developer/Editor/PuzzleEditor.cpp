/*
 * Carries out the editor's requests on the one stage that the repository holds. Each edit changes
 * the board in place and then calls UpdatePieceData, which publishes a snapshot event and a redraw
 * event. The redraw listener here passes the board back to the presenter. Starting a test first
 * looks for a fault, then shares the stage with the puzzle page and switches to it.
 */
#include "game/Screens/Developer/Editor/PuzzleEditor.h"

#include "engine/Core/Format.h"
#include "game/Puzzle/Rules/PuzzleController.h"
#include "game/Puzzle/Rules/PuzzleUtil.h"
#include "game/Puzzle/Stage/IPuzzleRepository.h"
#include "game/Puzzle/Stage/StageValidator.h"
#include "game/Screens/Developer/Editor/EditorMessages.h"
#include "game/Screens/Developer/Editor/PiecePlacement.h"
#include "game/Screens/Developer/Editor/PuzzleEditorPresenter.h"
#include "game/Screens/Developer/Editor/PuzzleEditorRepository.h"

namespace Orlep::Editor {

using namespace Puzzle;

namespace {

constexpr int MusicFadeMilliseconds = 500;

} // namespace

PuzzleEditor::PuzzleEditor(Deps deps) : MenuBase(deps.context, MenuIndex::PuzzleEditor), m_Deps(deps) {
    IPuzzleEditorPresenter& presenter = m_Deps.presenter;
    Listen(presenter.onSet(), [this](PiecePosition cell, const SelectPieceData& data) { Set(cell, data); });
    Listen(presenter.onStartTest(), [this] { StartTest(); });
    Listen(presenter.onChangeStageSize(), [this](PiecePosition size) { ChangeStageSize(size); });
    Listen(presenter.onFloor(), [this](PiecePosition cell, bool active) {
        EditCell(cell, [active](PieceHeightData& data) { data.SetBlank(active); });
    });
    Listen(presenter.onGenerate(), [this](PiecePosition cell, GenerateType type) { SetGenerate(cell, type); });
    Listen(presenter.onChangeGeneratePattern(), [this](PiecePosition cell) { ChangeGeneratePattern(cell); });
    Listen(presenter.onFallThrough(), [this](PiecePosition cell, bool active) {
        EditCell(cell, [active](PieceHeightData& data) { data.SetFallThrough(active); });
    });
    // The board is looked up anew on each event, because undo replaces the stage object.
    Listen(m_Deps.repository.onUpdatePieceData(), [this] { m_Deps.presenter.SetPieceData(board()); });

    presenter.SetSize(board().width(), board().height());
    presenter.SetPieceData(board());
}

Task<> PuzzleEditor::Begin() {
    // The fade is not awaited, so the page can open while the music is still dying away.
    audio().StopBGM(MusicFadeMilliseconds).Forget();
    co_await NextFrame();
    co_await m_Deps.presenter.Open();
}

Task<> PuzzleEditor::Close() {
    co_await m_Deps.presenter.Close();
    co_await NextFrame();
}

PieceData& PuzzleEditor::board() const {
    return m_Deps.repository.Get().pieceData();
}

void PuzzleEditor::Set(PiecePosition cell, const SelectPieceData& data) {
    PiecePlacement(board(), m_Deps.random, m_Deps.context.logger).Set(cell, data);
    m_Deps.repository.UpdatePieceData(board());
}

void PuzzleEditor::EditCell(PiecePosition cell, const std::function<void(PieceHeightData&)>& edit) {
    edit(board().Get(cell));
    m_Deps.repository.UpdatePieceData(board());
}

void PuzzleEditor::SetGenerate(PiecePosition cell, GenerateType type) {
    EditCell(cell, [type](PieceHeightData& data) { data.SetGenerate(PuzzleUtil::GetPieceTypeFromGenerateType(type)); });
}

void PuzzleEditor::ChangeGeneratePattern(PiecePosition cell) {
    // Without a spawn there is no pattern to change, and returning here also keeps an empty step
    // out of the history.
    if (!board().Get(cell).IsGeneratePoint()) return;
    EditCell(cell, &PieceHeightData::ChangeGeneratePattern);
    // The cell is read again after the edit, so the presenter gets the new pattern.
    m_Deps.presenter.UpdateGeneratePattern(cell, board().Get(cell).generateData().pattern);
}

// The new size must be in place before the Piece layer is filled, so that added cells get a Random
// piece too. A request for the current size skips the resize but still refills the layer.
void PuzzleEditor::ChangeStageSize(PiecePosition size) {
    if (size != board().size()) m_Deps.repository.Get().ChangeSize(size);
    m_Deps.repository.InitializePieceData();
    m_Deps.repository.UpdatePieceData(board());
}

/// A trial run, so that a faulty stage is reported while the editor is still open.
std::optional<std::string> PuzzleEditor::FindFault() const {
    const StageData& stage = m_Deps.repository.Get();
    // Create gets the stage only after CheckLoadable has found nothing, and the colours are
    // checked only once Create has succeeded. The first fault found is the one reported.
    if (const StageFaults faults = CheckLoadable(stage); !faults.empty()) return faults.front().ToString();
    try {
        m_Deps.controller.Create(stage);
    } catch (const std::exception& error) {
        return Format("{0}\nThe Random cells cannot be filled without a match. Let more colours fall.", error.what());
    }
    if (const StageFaults faults = CheckColoursSettle(stage); !faults.empty()) return faults.front().ToString();
    return std::nullopt;
}

void PuzzleEditor::StartTest() {
    if (const auto fault = FindFault()) return m_Deps.messages.Show("Cannot play", *fault);
    // Share hands over the same object, not a copy, so the test gets the stage as it stands in the
    // editor.
    m_Deps.puzzleRepository.Set(m_Deps.repository.Share());
    menus().ChangeIndex(MenuIndex::Puzzle);
}

} // namespace Orlep::Editor
