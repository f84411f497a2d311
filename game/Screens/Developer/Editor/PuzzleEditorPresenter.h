/*
 * Puts one interface between the editor's page and its two views. Requests travel outward as
 * streams, of which onStartTest comes from the header and the others from the board view. The
 * stage to be drawn travels inward through SetSize, SetPieceData and UpdateGeneratePattern. No
 * state is kept here beyond the references to the views.
 */
#pragma once

#include "game/Screens/Common/Presenters.h"
#include "game/Screens/Developer/Editor/PuzzleEditorHeaderView.h"
#include "game/Screens/Developer/Editor/PuzzleEditorView.h"

namespace Orlep::Editor {

class IPuzzleEditorPresenter : public IPresenter {
public:
    virtual Stream<PiecePosition, SelectPieceData> onSet() = 0;
    /// With the width and the height.
    virtual Stream<PiecePosition> onChangeStageSize() = 0;
    // The type is Empty when a right click with the spawn tool clears the cell.
    virtual Stream<PiecePosition, GenerateType> onGenerate() = 0;
    // Carries the cell alone; the page changes the pattern and answers through
    // UpdateGeneratePattern.
    virtual Stream<PiecePosition> onChangeGeneratePattern() = 0;
    /// False for a hole.
    virtual Stream<PiecePosition, bool> onFloor() = 0;
    // True from a left click, false from a right click that takes the mark away.
    virtual Stream<PiecePosition, bool> onFallThrough() = 0;
    virtual Stream<> onStartTest() = 0;

    virtual void SetSize(int width, int height) = 0;
    /// Redraws the whole board, and publishes nothing.
    virtual void SetPieceData(const Puzzle::PieceData& pieceData) = 0;
    virtual void UpdateGeneratePattern(PiecePosition position, GeneratePattern pattern) = 0;
};

class PuzzleEditorPresenter final : public Owner, public IPuzzleEditorPresenter {
public:
    PuzzleEditorPresenter(PuzzleEditorView& view, PuzzleEditorHeaderView& headerView)
        : Owner(view.loop()), m_View(view), m_HeaderView(headerView) {}

    Stream<PiecePosition, SelectPieceData> onSet() override { return m_View.onSet(); }
    Stream<PiecePosition> onChangeStageSize() override { return m_View.onChangeStageSize(); }
    Stream<PiecePosition, GenerateType> onGenerate() override { return m_View.onGenerate(); }
    Stream<PiecePosition> onChangeGeneratePattern() override { return m_View.onChangeGeneratePattern(); }
    Stream<PiecePosition, bool> onFloor() override { return m_View.onFloor(); }
    Stream<PiecePosition, bool> onFallThrough() override { return m_View.onFallThrough(); }
    Stream<> onStartTest() override { return m_HeaderView.onStartTest(); }

    // Not a coroutine: both views are switched on during the call itself, and only the returned
    // task waits for a frame.
    Task<> Open() override {
        m_View.Open();
        m_HeaderView.Open();
        return NextFrame();
    }

    Task<> Close() override {
        m_View.Close();
        m_HeaderView.Close();
        return NextFrame();
    }

    void SetSize(int width, int height) override { m_View.SetSize(width, height); }
    void SetPieceData(const Puzzle::PieceData& pieceData) override { m_View.SetPieceData(pieceData); }
    void UpdateGeneratePattern(PiecePosition position, GeneratePattern pattern) override {
        m_View.UpdateGeneratePattern(position, pattern);
    }

private:
    // The views are not owned and must outlive the presenter.
    PuzzleEditorView& m_View;
    PuzzleEditorHeaderView& m_HeaderView;
};

} // namespace Orlep::Editor
