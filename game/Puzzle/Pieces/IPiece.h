#pragma once

#include "game/Puzzle/Board/FallInfo.h"
#include "game/Puzzle/Board/PieceId.h"
#include "game/Puzzle/Pieces/PieceClass.h"

#include <memory>

namespace Orlep::Puzzle {

class DamageData;
class IPiece;
class PuzzleData;
struct NearMatchData;

/// Pieces are shared: records, reservations and views hold them after they have left the board.
using PiecePtr = std::shared_ptr<IPiece>;

/// Whatever occupies a layer slot. A piece never takes itself off the board: each damage operation returns what is
/// to stand in the slot afterwards, and the caller stores that. Pieces are always made with make_shared.
///
/// The state lies here and is read without a virtual call, because the rules scan the board many times a move.
class IPiece : public std::enable_shared_from_this<IPiece> {
public:
    IPiece(const IPiece&) = delete;
    IPiece& operator=(const IPiece&) = delete;
    virtual ~IPiece() = default;

    // The movement record, which the rules and the piece's view keep together.

    /// Where the view shows the piece. A spawned piece starts above its spawn point.
    PiecePosition nowViewPosition = PiecePosition::empty();
    /// Where the piece ends after the current falls.
    PiecePosition endPosition = PiecePosition::empty();
    /// Where a spawned piece enters.
    PiecePosition fallStartPosition = PiecePosition::empty();
    /// Where its fall stops until a rainbow's sweep has ended.
    PiecePosition rainbowPausePosition = PiecePosition::empty();
    /// Its new cell, while it changes places with a rising kite or is that kite.
    PiecePosition swapAbovePosition = PiecePosition::empty();
    FallInfo fallInfo;
    /// It waits at its spawn point for the piece before it to move on.
    bool pauseFall = false;
    /// It was spawned.
    bool generateFall = false;
    /// It was swapped with another item, and the combination acts in its place.
    bool combined = false;

    PieceId id() const { return m_Id; }
    /// The piece that this one replaced, if any.
    PieceId beforeChangeId() const { return m_BeforeChangeId; }
    const PieceClass& pieceClass() const { return m_Class; }
    PieceType pieceType() const { return m_PieceType; }
    /// The colour of a coloured obstacle, or what a bubble holds.
    PieceType subType() const { return m_SubType; }
    /// The stage target that the piece belongs to.
    virtual PieceType targetType() const { return m_PieceType; }
    /// The kind under which the HUD counts its erasure.
    virtual PieceType eraseType() const { return m_PieceType; }
    PieceLayer layer() const { return m_Class.layer; }
    int hp() const { return m_Hp; }

    bool isEmpty() const { return m_PieceType == PieceType::Empty; }
    bool isStandard() const { return m_Class.family == PieceFamily::Standard; }
    bool enableMove() const { return m_EnableMove; }
    bool enableFall() const { return m_EnableFall; }
    /// A fall or a kite's rise whose end the view has not reported yet.
    bool isMoving() const { return m_IsMoving; }
    /// It waits for the end of a rainbow's sweep.
    bool reserveRainbow() const { return m_ReserveRainbow; }
    /// A generator has recoloured it, and the view has not shown that yet.
    bool typeChanging() const { return m_TypeChanging; }
    /// It has left the board. A free slot always has.
    bool erased() const { return m_Erased || isEmpty(); }

    // A class ignores what cannot be true of it: a wall never moves, and only a standard piece changes its kind.
    void SetEnableMove(bool value) { m_EnableMove = value && m_Class.movable; }
    void SetEnableFall(bool value) { m_EnableFall = value && m_Class.falls; }
    void SetMoving(bool value) { m_IsMoving = value && m_Class.falls; }
    void SetTypeChanging(bool value) { m_TypeChanging = value && isStandard(); }
    void SetErased(bool value) { m_Erased = value; }
    void SetId(PieceId value) { m_Id = value; }
    void SetSubType(PieceType value) { m_SubType = value; }
    void SetHp(int value) { m_Hp = value; }

    /// The piece as one of that class, or null.
    template <typename Class>
    Class* As() {
        return dynamic_cast<Class*>(this);
    }
    template <typename Class>
    const Class* As() const {
        return dynamic_cast<const Class*>(this);
    }

    /// Takes over what a stage says about the source, which may be the piece itself. Allowed once.
    virtual void Initialize(const IPiece& srcPiece, PieceId srcId, PiecePosition srcViewPosition) = 0;
    void InitializePosition(PiecePosition position) { nowViewPosition = endPosition = position; }
    void InitializeBeforeId(PieceId replaced) { m_BeforeChangeId = replaced; }

    /// Sets an item off and tells what it damages. Any other piece damages nothing.
    virtual DamageData Execute(PuzzleData& puzzleData) = 0;
    virtual PiecePtr ApplyDamage(int damage, PuzzleData& puzzleData, PieceId srcId) = 0;
    virtual PiecePtr ApplyNearMatchDamage(const NearMatchData& nearMatchData, PuzzleData& puzzleData) = 0;
    /// The piece has come to rest in the lowest cell of its column.
    virtual PiecePtr ApplyEndFall(PuzzleData& puzzleData) = 0;
    /// Holds the piece in its cell until a sweep ends; false when it cannot be held.
    virtual bool ReserveRainbow(PuzzleData& puzzleData) = 0;
    virtual void EndReserveRainbow() = 0;
    /// A new move begins, with the piece in that cell.
    virtual void ResetTurnInfo(PiecePosition position) = 0;

protected:
    IPiece(PieceType type, int hp, PieceType subType);

    void SetPieceType(PieceType type) { m_PieceType = type; }
    void SetReserveRainbow(bool value) {
        m_ReserveRainbow = value;
        SetEnableFall(!value);
    }

private:
    const PieceClass& m_Class;
    PieceType m_PieceType;
    bool m_EnableMove;
    bool m_EnableFall;
    bool m_IsMoving = false;
    bool m_ReserveRainbow = false;
    bool m_TypeChanging = false;
    bool m_Erased = false;
    PieceType m_SubType;
    int m_Hp;
    PieceId m_Id;
    PieceId m_BeforeChangeId;
};

} // namespace Orlep::Puzzle
