#pragma once

#include "game/Data/DifficultyLevel.h"
#include "game/Data/StageFee.h"
#include "game/Data/StageTarget.h"
#include "game/Puzzle/Board/PieceData.h"
#include "game/Puzzle/Board/TurnRecords.h"

#include <map>
#include <set>
#include <span>
#include <unordered_set>
#include <vector>

namespace Engine {
class ILog;
}

namespace Orlep::Puzzle {

/// The whole state of one stage in play. The rules and the pieces change it directly and the views read it.
/// It also carries the source of chance and the debug log to the pieces; both must outlive it.
class PuzzleData {
public:
    PuzzleData(Engine::Random& random, Engine::ILog& log) : m_Random(&random), m_Log(&log) {}
    // A copy would share its pieces with the original.
    PuzzleData(PuzzleData&&) = default;
    PuzzleData& operator=(PuzzleData&&) = default;

    // What the suspend file holds.

    int stageNum = 0;
    DifficultyLevel difficultyLevel = DifficultyLevel::Empty;
    /// Moves left.
    int turnCount = 0;
    int coinCount = 0;
    std::vector<StageTarget> stageTargetList;
    /// The board.
    PieceData pieceList;
    /// The standard kinds that random draws choose from.
    std::vector<PieceType> generatePieceList{StandardPieceTypes.begin(), StandardPieceTypes.end()};
    /// Kinds that spawn next, ahead of every spawn rule.
    std::vector<PieceType> reserveGeneratePieceList;
    /// Start items that are still to be placed.
    std::vector<PieceType> reserveUseItemList;
    /// Streak items that are still to be placed.
    std::vector<PieceType> reserveStreakItemList;
    bool endTutorial = false;
    /// What this start of the stage costs, which its first write holds before the player's save has paid it.
    StageFee fee;
    /// The items used on this board so far, each held here before the player's save has spent it.
    std::vector<ItemCharge> charges;

    // What starts afresh when a stage is resumed.

    /// The item that swept pieces turn into, or Empty when they are only erased.
    PieceType reserveChangeRainbowType = PieceType::Empty;
    /// Rainbows that wait for the end of their sweep.
    std::vector<PiecePtr> reserveEraseRainbowPieceList;
    std::vector<MissileData> reserveMissileList;
    /// The activations since the last fall pass, one entry for each chain step.
    std::vector<ItemExecuteTurnData> itemExecuteTurnDataList;
    std::vector<MatchGenerateItemData> generateItemDataList;
    SwapData swapData;
    SupportItemUseData supportItemData;
    BonusItemData bonusItemData;
    BubbleErodeData bubbleErodeData;
    /// A bubble burst since the last spread was decided.
    bool bubbleErased = false;
    /// Cycles of the clear sequence so far.
    int afterClearGenerateCount = 0;
    /// Pieces spawned since the player's last move.
    int moveSpawnCount = 0;

    Engine::Random& random() const { return *m_Random; }
    Engine::ILog& log() const { return *m_Log; }

    // Ids and slots.

    PieceId CreateGuid();
    /// Whether a piece on the board has that id.
    bool CheckSameGuid(PieceId id) const { return !pieceList.GetPosition(id).CheckEmpty(); }
    /// Gives a new piece its id and its place on the screen. It is not put on the board.
    PiecePtr Admit(PiecePtr piece, PiecePosition viewPosition);
    /// Stores the piece; the one that it replaces is marked erased and its id released.
    void SetPiece(PiecePosition cell, PieceLayer layer, PiecePtr piece);
    void SetEmptyPiece(PiecePosition cell, PieceLayer layer) { SetPiece(cell, layer, MakeEmptyPiece()); }
    /// Stores the piece without retiring the one that stood there.
    void SetPieceByShuffle(PiecePosition cell, PieceLayer layer, PiecePtr piece);
    /// One point of damage to one slot, which then holds what is left.
    void Damage(PiecePosition cell, PieceLayer layer, PieceId sourceId);
    /// A neighbouring match acts on one slot, which then holds what is left.
    void DamageByNearMatch(PiecePosition cell, PieceLayer layer, const NearMatchData& match);

    // Targets and coins.

    void CopyTargetList(std::span<const StageTarget> targets) {
        stageTargetList.assign(targets.begin(), targets.end());
    }
    /// The first target of that kind, or null.
    const StageTarget* FindTarget(PieceType type) const;
    bool StillAsksFor(PieceType type) const;
    void SubTargetCount(PieceType type);
    void SubTargetCount(const IPiece& piece) { SubTargetCount(piece.pieceType()); }
    void AddTargetCount(PieceType type);
    void AddTargetCount(const IPiece& piece) { AddTargetCount(piece.pieceType()); }
    static bool CheckIsLargeTarget(PieceType type);
    void AddCoinCount(int count);
    void ResetTurnTarget();
    /// Whether this turn has gained enough for the grandmother to react.
    bool EnablePlayTargetEffect() const;
    void SetClear() { m_Clear = true; }
    bool clear() const { return m_Clear; }

    // Item activations.

    void AddItemExecuteTurn() { itemExecuteTurnDataList.emplace_back(); }
    /// Records an activation in the last chain step, opening one if there is none.
    void AddItemExecuteData(PiecePtr executePiece, PieceType type, PiecePosition position, DamageData damage,
                            PieceType combineType = PieceType::Empty, PieceType rainbowTargetType = PieceType::Empty);
    void SubItemExecuteTurn();
    void ResetItemExecuteTurn() { itemExecuteTurnDataList.clear(); }
    /// Whether the effect of an item, rather than the board, is to show what became of the piece.
    bool CheckReserveItemExecuteErase(const IPiece& piece) const;

    // Erasures, which wear down the curtains of their colour.

    void AddEraseCountDic(PieceType type) { ++m_EraseCountDic.at(static_cast<std::size_t>(type)); }
    void InitEraseCountDic() { m_EraseCountDic = {}; }
    /// Spends the counts: the curtain with the greatest id takes all of its colour, the next one what is left over.
    void ExecuteEraseCountDic();

    // Hints.

    const std::vector<HintData>& hintDataList() const { return m_HintDataList; }
    void InitHint() { m_HintDataList.clear(); }
    /// `backVector` leads from where the piece would go to where it stands.
    void AddHint(PiecePtr movePiece, PiecePosition backVector, std::span<const PiecePosition> matchCells,
                 HintPriority priority);
    /// Best first; equal hints keep their order.
    void SortHint();

    // Items made by matches.

    void ResetMatchGenerateItemData() { generateItemDataList.clear(); }
    void AddMatchGenerateItemData(PiecePtr item, std::vector<PiecePtr> erasedPieces);
    bool CheckMatchGeneratedItem(const IPiece& piece) const;
    bool CheckMatchGenerateItemErasePiece(const IPiece& piece) const;

    // The targets of plain missiles. A reserved piece neither matches nor is recoloured.

    const std::map<PieceId, MissileTarget>& reserveMissileTargetDic() const { return m_ReserveMissileTargetDic; }
    void AddReserveMissileTarget(const MissileTarget& target);
    void RemoveReserveMissileTarget(const MissileTarget& target);
    bool CheckReserveMissileTarget() const { return !m_ReserveMissileTargetDic.empty(); }
    bool IsMissileTarget(PieceId pieceId) const { return m_ReserveMissileTargetIds.contains(pieceId); }
    /// The reservation of that missile, or null.
    MissileTarget* GetMissileTarget(PieceId missileId);

    // The kinds that rainbows are sweeping.

    const std::vector<PieceType>& reserveRainbowTypeList() const { return m_ReserveRainbowTypeList; }
    void AddReserveRainbowType(PieceType type);
    /// Ends one reservation of the kind.
    void RemoveReserveRainbowType(PieceType type);
    bool IsReservedRainbow(PieceType type) const {
        return std::ranges::find(m_ReserveRainbowTypeList, type) != m_ReserveRainbowTypeList.end();
    }
    bool CheckReservingRainbow() const { return !m_ReserveRainbowTypeList.empty(); }

    /// Whether a generator has recoloured a piece that the view has not shown yet.
    bool CheckTypeChanging() const;

    /// Deals the uncovered standard pieces anew, with no regard to matches or moves.
    void Shuffle();
    static bool CheckEnableShuffle(const PieceHeightData& cell) { return cell.HoldsFreeStandardPiece(); }
    /// How many spawn-list entries name each kind; Piece01 stands for all standard kinds and starts at 1.
    std::map<PieceType, int> GetAllGeneratePoint() const;

private:
    StageTarget* FindTargetToChange(PieceType type);

    Engine::Random* m_Random;
    Engine::ILog* m_Log;
    std::vector<PieceType> m_ReserveRainbowTypeList;
    std::map<PieceId, MissileTarget> m_ReserveMissileTargetDic;
    std::set<PieceId> m_ReserveMissileTargetIds;
    std::array<int, static_cast<std::size_t>(PieceType::SupportItemMax)> m_EraseCountDic{};
    std::vector<HintData> m_HintDataList;
    bool m_Clear = false;
    int m_TurnTargetCount = 0;
    int m_TurnCoinCount = 0;
    bool m_EraseLargeTarget = false;
    std::unordered_set<PieceId> m_GuidSet;
};

} // namespace Orlep::Puzzle
