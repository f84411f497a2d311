#pragma once

#include "engine/Core/Stream.h"
#include "game/Puzzle/Stage/StageData.h"

#include <memory>

namespace Orlep::Editor {

/// The one stage under edit, and word of its changes.
class IPuzzleEditorRepository {
public:
    virtual ~IPuzzleEditorRepository() = default;

    /// The live stage, to be edited in place. Undo and load replace it, so keep no reference across an event.
    virtual Puzzle::StageData& Get() = 0;
    /// The same object, for test play.
    virtual std::shared_ptr<const Puzzle::StageData> Share() const = 0;
    /// Makes the Piece layer of every cell Random, without an event.
    virtual void InitializePieceData() = 0;

    /// An edit is complete, and belongs in the history.
    virtual Engine::Stream<> onUndoUpdate() const = 0;
    /// The board must be redrawn.
    virtual Engine::Stream<> onUpdatePieceData() const = 0;
    /// The stage was replaced, and the panels must show it.
    virtual Engine::Stream<> onUpdateStageData() const = 0;

    /// With `undo` the stage comes from the history, and is not added to it.
    virtual void UpdateStageData(Puzzle::StageData stageData, bool undo) = 0;
    /// After an edit of the stage's own board: a snapshot and a redraw.
    virtual void UpdatePieceData(const Puzzle::PieceData& edited) = 0;
    /// Only a snapshot.
    virtual void UndoUpdate() = 0;
    /// Only a redraw.
    virtual void UpdatePieceData() = 0;
};

class PuzzleEditorRepository final : public IPuzzleEditorRepository {
public:
    PuzzleEditorRepository();

    Puzzle::StageData& Get() override { return *m_StageData; }
    std::shared_ptr<const Puzzle::StageData> Share() const override { return m_StageData; }
    void InitializePieceData() override;

    Engine::Stream<> onUndoUpdate() const override { return m_OnUndoUpdate; }
    Engine::Stream<> onUpdatePieceData() const override { return m_OnUpdatePieceData; }
    Engine::Stream<> onUpdateStageData() const override { return m_OnUpdateStageData; }

    void UpdateStageData(Puzzle::StageData stageData, bool undo) override;
    void UpdatePieceData(const Puzzle::PieceData& edited) override;
    void UndoUpdate() override { m_OnUndoUpdate.Publish(); }
    void UpdatePieceData() override { m_OnUpdatePieceData.Publish(); }

private:
    std::shared_ptr<Puzzle::StageData> m_StageData;
    Engine::Subject<> m_OnUndoUpdate;
    Engine::Subject<> m_OnUpdatePieceData;
    Engine::Subject<> m_OnUpdateStageData;
};

} // namespace Orlep::Editor
