/*
 * Builds a random stage from a generator that the caller owns: the constructor fills each cell and
 * then tries to place obstacles, and stage() adds turns, colours and targets. Place notes a target
 * for each obstacle it sets down, and stage() picks from those. Both phases draw from the same
 * generator, so the seed and the order of the calls decide the result.
 */
#pragma once

#include "game/Puzzle/Stage/GimmickLimits.h"
#include "tests/support/TextBoard.h"

namespace Orlep::Puzzle {

/// Scatters holes, items, spawn points and obstacles of every kind over a board. The stage is loadable, but cares
/// nothing for being fair.
class RandomStage {
public:
    // Upper bounds are left out, so boards are 5 to 9 wide and 6 to 11 high, the largest that the
    // game loads.
    explicit RandomStage(Engine::Random& random) : m_Random(random), m_Board(random.Range(5, 10), random.Range(6, 12)) {
        for (const PiecePosition cell : m_Board.cells()) PrepareCell(m_Board.Get(cell));
        const auto kinds = GimmickLimits::All();
        // These are attempts: Place may give up, so fewer obstacles can end up on the board.
        for (int count = random.Range(3, 16); count > 0; --count) Place(random.Pick(kinds));
    }

    // Although const, this advances the generator, so a second call returns different turns,
    // colours and counts.
    StageData stage() const {
        const int colours = m_Random.Range(4, 7);
        std::vector<StageTarget> targets = {{PieceType::Piece01, m_Random.Range(10, 120)}};
        // Takes the first three obstacle targets at most, or fewer if less was placed.
        targets.insert(targets.end(), m_Targets.begin(),
                       m_Targets.begin() + std::min<std::ptrdiff_t>(3, std::ssize(m_Targets)));
        return {m_Random.Range(10, 30),
                targets,
                {StandardPieceTypes.begin(), StandardPieceTypes.begin() + colours},
                m_Board,
                DifficultyLevel::Normal};
    }

private:
    bool OneIn(int count) const { return m_Random.Range(0, count) == 0; }

    void PrepareCell(PieceHeightData& cell) {
        using enum PieceType;
        constexpr std::array Items = {Missile, RocketV, RocketH, Bomb, Rainbow};
        constexpr std::array Spawned = {Egg, Pig, FoodCan, Capsule, RiceCracker, Pot, BonusCoin};
        if (OneIn(16)) return cell.SetBlank(false);
        // Seven in eight are left as Random.
        cell[PieceLayer::Piece] = PieceFactory::Create(OneIn(8) ? m_Random.Pick(Items) : Random);
        cell.SetFallThrough(OneIn(2));
        if (OneIn(25))
            cell.SetGenerateData(
                {OneIn(2) ? GeneratePattern::Random : GeneratePattern::Half, {Random, m_Random.Pick(Spawned)}});
    }

    void Place(const GimmickLimits& limits) {
        const PieceClass& kind = PieceFactory::GetClassType(limits.type);
        const bool anySize = kind.family == PieceFamily::Connected || kind.layer != PieceLayer::Piece;
        const PiecePosition size = anySize ? PiecePosition{m_Random.Range(1, 4), m_Random.Range(1, 3)} : limits.size;
        // The + 1 makes up for the excluded bound: width 5 and size 3 give Range(0, 3), so the
        // corner is at 0 to 2 and the last column is still on the board.
        const PiecePosition corner{m_Random.Range(0, m_Board.width() - size.x + 1),
                                   m_Random.Range(0, m_Board.height() - size.y + 1)};
        // Tests the whole area before the second loop writes anything, so giving up leaves no
        // half-placed group.
        for (const PiecePosition cell : CellRange(corner, size)) {
            const PieceHeightData& layers = m_Board.Get(cell);
            if (layers.blank() || IsGimmick(layers.TypeOf(kind.layer)) || layers.IsCovered() ||
                !layers.piece().enableMove())
                return;
        }

        const int hp = m_Random.Range(limits.minHp, std::min(limits.maxHp, 11) + 1);
        const PieceType colour = limits.colour == ColourRule::None ? PieceType::Empty : m_Random.Pick(BlockColours);
        // Each placement adds one target, so the size is a fresh id, shared by all cells of the
        // group.
        const std::string id = std::to_string(m_Targets.size());
        for (const PiecePosition cell : CellRange(corner, size)) {
            const bool child = kind.family == PieceFamily::Parent && cell != corner;
            const PiecePtr piece =
                PieceFactory::Create({.pieceType = child ? ChildTypeOf(limits.type) : limits.type, .hp = hp, .id = id});
            piece->SetSubType(colour);
            m_Board.Get(cell)[kind.layer] = piece;
            // A treasure has to lie under grass on each of its cells.
            if (kind.layer == PieceLayer::Treasure)
                m_Board.Get(cell)[PieceLayer::Hide] = PieceFactory::Create(PieceType::Grass);
        }
        // A generator cannot be a target itself, so its colour is asked for instead.
        m_Targets.push_back(
            {limits.type == PieceType::Generator ? colour : m_Board.Get(corner)[kind.layer]->targetType(), 1});
    }

    Engine::Random& m_Random;
    PieceData m_Board;
    std::vector<StageTarget> m_Targets;
};

} // namespace Orlep::Puzzle
