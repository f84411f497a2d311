/*
 * Picks a move by turning every hint of the puzzle into one or more rated options and taking the
 * highest. A hint is a tap on an item, a swap that starts with an item, or a match, and each kind
 * has its own rating. All of them are in the points of BoardWorth, which is built from the same
 * puzzle when the chooser is, so that they can be compared directly. Nothing is simulated:
 * cascades enter only as a small bonus for low matches.
 */
#include "tools/Bot/FairBot.h"

#include "game/Puzzle/Board/CellSet.h"
#include "tools/Bot/BoardWorth.h"

namespace Orlep::Bot {

using namespace Puzzle;
using enum PieceType;

namespace {

// Cells to each side of the centre: 2 gives a square of 5 by 5, and the 4 below one of 9 by 9.
constexpr int BombReach = 2;
constexpr int DoubleBombReach = 4;
/// A low match stirs more of the board, and so starts more cascades.
constexpr float PerRowLower = 0.15F;
/// The share of its worth that an item is reckoned to keep by waiting for a better place or a partner.
constexpr float Patience = 0.45F;

/// What having the item that such a match makes is worth.
float WorthOfMaking(HintPriority shape) {
    // On the scale where one hit on a target is 10, so making a bomb outweighs three such hits. A
    // plain match makes nothing and gets 0.
    switch (shape) {
    case HintPriority::Rainbow: return 45;
    case HintPriority::Bomb: return 34;
    case HintPriority::RocketH:
    case HintPriority::RocketV: return 20;
    case HintPriority::Missile: return 17;
    default: return 0;
    }
}

class MoveChooser {
public:
    explicit MoveChooser(const PuzzleData& puzzle) : m_Puzzle(puzzle), m_Board(puzzle.pieceList), m_Worth(puzzle) {}

    std::optional<Move> Choose() {
        for (const HintData& hint : m_Puzzle.hintDataList()) {
            const Move move = Move::Of(hint);
            // The order of these tests matters: a tap also has an item as its moving piece, and
            // would otherwise be rated as a combination.
            if (move.isTap())
                RateItem(hint);
            else if (IsItem(hint.movePiece->pieceType()))
                m_Options.push_back({move, RateCombination(hint.priority, move.cell + move.step)});
            else
                AddMatch(move, RateMatch(hint));
        }
        // Taking the maximum of an empty range is undefined, so a board without hints has to leave
        // here. Among equal options the first added wins.
        if (m_Options.empty()) return std::nullopt;
        return std::ranges::max(m_Options, {}, &Option::worth).move;
    }

private:
    struct Option {
        Move move;
        float worth;
    };

    float RateMatch(const HintData& hint) const {
        const Move move = Move::Of(hint);
        const PiecePosition goal = move.cell + move.step;
        // Row 0 is the lowest: on a board 9 high, a goal there adds 9 * 0.15 = 1.35, and one in
        // the top row 0.15.
        float worth = WorthOfMaking(hint.priority) + PerRowLower * static_cast<float>(m_Board.height() - goal.y);
        CellSet counted;
        for (const PiecePtr& piece : hint.matchPieceList) {
            // The board is still as it was before the swap, so the moved piece is counted where it
            // will land.
            const PiecePosition cell = piece == hint.movePiece ? goal : piece->endPosition;
            // A cell counts once even if the match lists it again.
            if (counted.Insert(cell)) worth += m_Worth.OfMatch(cell, hint.movePiece->pieceType());
        }
        return worth;
    }

    /// A swap in which both pieces match has two hints.
    void AddMatch(Move move, float worth) {
        // The twin is the same swap seen from the other cell, so {cell, step} pairs with {cell +
        // step, -step}. One drag makes both matches, hence the sum.
        const auto twin = std::ranges::find(m_Options, Move{move.cell + move.step, -move.step}, &Option::move);
        if (twin == m_Options.end())
            m_Options.push_back({move, worth});
        else
            twin->worth += worth;
    }

    /// The tap, and each drag that sets the item off one cell away.
    void RateItem(const HintData& hint) {
        const PiecePosition cell = hint.movePiece->endPosition;
        const PieceType item = hint.movePiece->pieceType();
        // Using the item has to gain more than this to rate above 0. A bomb keeps 0.45 * 34 =
        // 15.3, so a blast worth 20 rates 4.7 and loses to a match worth 5.
        const float kept = Patience * WorthOfMaking(hint.priority);
        // An empty step marks the tap. A rainbow's blast rates 0, so its tap comes out negative
        // and wins only when nothing better is left.
        m_Options.push_back({{cell, {}}, RateBlast(item, cell) - kept});
        for (const PiecePosition step : BoardStep::Around) {
            if (!m_Board.CheckInnerArea(cell + step) || !m_Board.Get(cell + step).HoldsFreeStandardPiece()) continue;
            const float worth = item == Rainbow ? m_Worth.OfSweep(m_Board.PieceAt(cell + step).pieceType())
                                                : RateBlast(item, cell + step);
            m_Options.push_back({{cell, step}, worth - kept});
        }
    }

    float RateBlast(PieceType item, PiecePosition cell) const {
        switch (item) {
        // Reaching the board's full width both ways covers the row from any column; what falls
        // outside adds nothing.
        case RocketH: return Area(cell, {PuzzleEntity::maxWidth, 0});
        case RocketV: return Area(cell, {0, PuzzleEntity::maxHeight});
        case Bomb: return Area(cell, {BombReach, BombReach});
        // The cells around the missile, and then the best cell of the board for its flight.
        case Missile: return Area(cell, {1, 0}) + Area(cell, {0, 1}) + m_Worth.OfBestBlast();
        default: return 0;
        }
    }

    float RateCombination(HintPriority pair, PiecePosition cell) const {
        // Missiles choose their own places, so these are guesses, in hits on a target.
        constexpr float CarriedRocket = 5;
        constexpr float CarriedBomb = 8;
        constexpr float ThreeMissiles = 4;
        constexpr float WithRainbow = 25;
        const auto cross = [&](int reach) {
            return Area(cell, {PuzzleEntity::maxWidth, reach}) + Area(cell, {reach, PuzzleEntity::maxHeight});
        };
        switch (pair) {
        case HintPriority::CombineRocket: return cross(0);
        case HintPriority::CombineRocketBomb: return cross(1);
        case HintPriority::CombineBomb: return Area(cell, {DoubleBombReach, DoubleBombReach});
        case HintPriority::CombineMissile: return ThreeMissiles * BoardWorth::TargetHit;
        case HintPriority::CombineMissileRocketH:
        case HintPriority::CombineMissileRocketV: return CarriedRocket * BoardWorth::TargetHit;
        case HintPriority::CombineMissileBomb: return CarriedBomb * BoardWorth::TargetHit;
        // Every pair not named above lands here with 250 points, far above the other guesses.
        default: return WithRainbow * BoardWorth::TargetHit;
        }
    }

    float Area(PiecePosition centre, PiecePosition reach) const {
        float worth = 0;
        // The range starts at the lowest corner and spans twice the reach plus the centre: a reach
        // of {1, 0} is 3 cells by 1.
        for (const PiecePosition cell : CellRange(centre - reach, reach * 2 + PiecePosition{1, 1}))
            worth += m_Worth.OfBlast(cell);
        return worth;
    }

    const PuzzleData& m_Puzzle;
    const PieceData& m_Board;
    BoardWorth m_Worth;
    // Choose only appends, so a chooser serves one call; ChooseMove makes a new one each time.
    std::vector<Option> m_Options;
};

} // namespace

std::optional<Move> ChooseMove(const PuzzleData& puzzle) {
    return MoveChooser(puzzle).Choose();
}

} // namespace Orlep::Bot
