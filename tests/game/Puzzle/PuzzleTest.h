#pragma once

#include "game/Puzzle/Rules/HeadlessPuzzle.h"
#include "tests/support/TextBoard.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Orlep::Puzzle {

using enum PieceType;
using BoardStep::Down;
using BoardStep::Left;
using BoardStep::Right;
using BoardStep::Up;

/// A puzzle that a test steps pass by pass. Until it calls Fall, the gaps that a pass leaves stay visible.
class PuzzleTest : public testing::Test {
protected:
    void Build(const TextRows& rows, std::vector<StageTarget> targets = {{Piece01, 999}}) {
        controller.Create(StageFromText(rows, std::move(targets)));
    }

    /// The swap and its first pass; false when it was refused or undone.
    bool Drag(PiecePosition cell, PiecePosition step) {
        return controller.Swap({controller.GetPiece(cell, PieceLayer::Piece), step, cell}) && controller.Resolve();
    }

    bool Tap(PiecePosition cell) {
        controller.Select(At(cell));
        return controller.Resolve();
    }

    bool Use(PieceType item, PiecePosition cell) {
        return controller.SelectSupportItem(item, cell) && controller.Resolve();
    }

    IPiece& At(PiecePosition cell, PieceLayer layer = PieceLayer::Piece) { return *controller.GetPiece(cell, layer); }
    TextRows Board() const { return BoardToText(data.pieceList); }
    int Remaining(PieceType target) const { return data.FindTarget(target)->count; }

    HeadlessPuzzle game{1};
    PuzzleController& controller = game.controller();
    PuzzleData& data = game.data();
    TurnRunner& runner = game.runner();
};

/// A board of one cell repeated.
inline TextRows Filled(const std::string& cell, int width = PuzzleEntity::maxWidth,
                       int height = PuzzleEntity::maxHeight) {
    return TextRows(static_cast<std::size_t>(height),
                    Engine::Join(std::vector(static_cast<std::size_t>(width), cell), " "));
}

} // namespace Orlep::Puzzle
