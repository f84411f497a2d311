#pragma once

#include "engine/Scene/World.h"
#include "game/Data/PuzzlePlayData.h"
#include "game/Puzzle/Pieces/PieceFactory.h"
#include "game/Puzzle/Stage/IPuzzleRepository.h"
#include "game/Puzzle/Stage/StageData.h"
#include "game/Screens/Puzzle/Board/PuzzleGameView.h"
#include "game/Screens/Puzzle/Page/PuzzleMenu.h"
#include "tools/Drive/Driver.h"
#include "tools/Drive/StoreProgress.h"

#include <map>

namespace Orlep::Puzzle {

inline constexpr int StageWithoutTutorial = 999;
inline constexpr PiecePosition RainbowCell{3, 5};
inline constexpr PiecePosition PartnerCell{4, 5};

/// The largest board, with a rainbow beside its partner and any other pieces given, which may take their places too.
/// Four colours give a rainbow much to sweep, and all are targets, so every piece flies to the HUD.
inline StageData FullBoard(PieceType partner, const std::map<PiecePosition, PieceType>& others = {}) {
    std::vector<PieceWidthData> columns(PuzzleEntity::maxWidth);
    for (int x = 0; x < PuzzleEntity::maxWidth; ++x) {
        for (int y = 0; y < PuzzleEntity::maxHeight; ++y) {
            const PiecePosition cell{x, y};
            PieceType type = cell == RainbowCell   ? PieceType::Rainbow
                             : cell == PartnerCell ? partner
                                                   : PieceType::Random;
            if (const auto other = others.find(cell); other != others.end()) type = other->second;
            PieceHeightData piece;
            piece[PieceLayer::Piece] = PieceFactory::CreateDefault(type);
            if (y == PuzzleEntity::maxHeight - 1) piece.SetGenerate(PieceType::Random);
            columns[static_cast<std::size_t>(x)].Add(std::move(piece));
        }
    }
    const std::vector colours(StandardPieceTypes.begin(), StandardPieceTypes.begin() + 4);
    std::vector<StageTarget> targets;
    for (const PieceType colour : colours) targets.push_back({colour, 999});
    return {20, targets, colours, PieceData(std::move(columns)), DifficultyLevel::Normal};
}

/// From the store to the stage, until it takes a move.
inline void OpenStage(Driver& game, const StageData& stage) {
    game.EnterStore({});
    game.Get<PuzzlePlayData>().SetPlayData(StageWithoutTutorial, StageWithoutTutorial, {}, false, false);
    game.Get<IPuzzleRepository>().Set(std::make_shared<StageData>(stage));
    game.Get<IMenuStateChanger>().ChangeIndex(MenuIndex::Puzzle);
    game.WaitFor(MenuIndex::Puzzle);
    game.WaitUntil([&] { return game.Get<PuzzleMenu>().EnableControl(); });
}

/// The cell's middle, in reference pixels from the top left.
inline Engine::Vec2 PointOf(Driver& game, PiecePosition cell) {
    const Engine::Vec2 position = game.NodeNamed("PuzzleGameView").Get<PuzzleGameView>()->GetCellWorldPosition(cell);
    const Engine::Vec2 point = game.world().camera().WorldToScreen(position);
    return {point.x, Engine::ScreenSize.y - point.y};
}

} // namespace Orlep::Puzzle
