#pragma once

#include "game/Puzzle/Pieces/IPiece.h"
#include "game/Screens/Puzzle/Effects/BoardEffect.h"
#include "game/Screens/Puzzle/Pieces/PieceViewRef.h"

namespace Orlep::Puzzle {

class GeneratorPiece;
class PieceComponentManager;

/// A sweet that a generator has thrown.
class GenerateEffect final : public BoardEffect {
public:
    using BoardEffect::BoardEffect;

    void SetType(const IPiece& piece);
    /// Flies in an arc from where it is, and then stays with the goal as that moves.
    Task<> FlyTo(FlightGoal goal);
    /// The landing.
    Task<> PlayAnimation();

private:
    Task<> PositionLoop(FlightGoal goal);

    SpriteRenderer& m_Sprite = Bind<SpriteRenderer>("Picture");
    Animator& m_Animator = Bind<Animator>();
};

/// The layer in which generators throw their sweets. A recoloured piece shows its new kind when its sweet has landed.
class GeneratorEffectView final : public Component {
public:
    /// Has the file of the sweets read and expanded ahead, on another thread.
    GeneratorEffectView(Node& node, PieceComponentManager& views, PuzzleData& puzzleData);

    /// Shows what the generator has produced since the last call.
    Task<> Play(std::shared_ptr<GeneratorPiece> generatorPiece);

private:
    Task<> PlaySingle(std::shared_ptr<GeneratorPiece> generatorPiece, PiecePtr targetPiece);

    PieceComponentManager& m_PieceComponentList;
    PuzzleData& m_PuzzleData;
};

} // namespace Orlep::Puzzle
