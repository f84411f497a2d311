#pragma once

#include "game/Puzzle/Board/GenerateData.h"
#include "game/Puzzle/Pieces/IPiece.h"

#include <array>
#include <vector>

namespace Orlep::Puzzle {

/// The limits of a board.
struct PuzzleEntity {
    static constexpr int maxWidth = 9;
    static constexpr int maxHeight = 11;
};

/// One cell: six layer slots, none of them ever null, and what makes the cell a hole or a spawn point.
/// Writing a slot only replaces the piece; during play, PuzzleData::SetPiece also retires the old one.
class PieceHeightData {
public:
    using Layers = std::array<PiecePtr, AllPieceLayers.size()>;

    /// A cell of free slots.
    PieceHeightData();
    /// The pieces in layer order; null and missing entries become free slots.
    explicit PieceHeightData(Layers layers, GenerateData generateData = {});
    static PieceHeightData CreateBlank();

    PiecePtr& operator[](PieceLayer layer) { return m_PieceLayerList[static_cast<std::size_t>(layer)]; }
    const PiecePtr& operator[](PieceLayer layer) const { return m_PieceLayerList[static_cast<std::size_t>(layer)]; }
    const Layers& pieceLayerList() const { return m_PieceLayerList; }
    /// What stands in the Piece layer.
    IPiece& piece() const { return *(*this)[PieceLayer::Piece]; }
    PieceType TypeOf(PieceLayer layer) const { return (*this)[layer]->pieceType(); }
    bool Holds(PieceLayer layer) const { return TypeOf(layer) != PieceType::Empty; }

    /// Whether ice, a rope, a wall or a curtain lies over the piece.
    bool IsCovered() const { return Holds(PieceLayer::Hold) || Holds(PieceLayer::Barrier); }
    /// Whether the cell may take part in a swap.
    bool IsSwappable() const { return !m_Blank && !IsCovered() && piece().enableMove(); }
    /// Whether the cell holds an uncovered standard piece: what shuffles move, and what items and bubbles replace.
    bool HoldsFreeStandardPiece() const { return piece().isStandard() && !m_Blank && !IsCovered(); }

    const GenerateData& generateData() const { return m_GenerateData; }
    bool IsGeneratePoint() const { return !m_GenerateData.pieceList.empty(); }
    /// A hole: nothing stands, lands or spawns there.
    bool blank() const { return m_Blank; }
    /// Pieces that leave this cell downwards pass through the holes below it.
    bool throughBlank() const { return m_ThroughBlank; }

    /// The entry with the piece's id, or null.
    PiecePtr Find(const IPiece& piece) const;
    /// The slot of the entry with that id, or -1.
    int FindIndex(PieceId id) const;

    /// Takes over everything but the pieces.
    void CopyPieceData(const PieceHeightData& source);
    /// An active cell is part of the field; an inactive one is a hole.
    void SetBlank(bool active) { m_Blank = !active; }
    void SetFallThrough(bool active) { m_ThroughBlank = active; }
    /// Adds the kind to the spawn list unless it is there already. Empty clears the list.
    void SetGenerate(PieceType type);
    void SetGenerateData(GenerateData data) { m_GenerateData = std::move(data); }
    void SetGeneratePattern(GeneratePattern pattern) { m_GenerateData.pattern = pattern; }
    /// Does nothing unless the cell is a spawn point.
    void ChangeGeneratePattern();

private:
    Layers m_PieceLayerList;
    GenerateData m_GenerateData;
    bool m_Blank = false;
    bool m_ThroughBlank = false;
};

/// One column, from the bottom up.
class PieceWidthData {
public:
    PieceWidthData() = default;
    explicit PieceWidthData(std::vector<PieceHeightData> cells) : m_PieceHeightDataList(std::move(cells)) {}

    int Count() const { return static_cast<int>(m_PieceHeightDataList.size()); }
    void Add(PieceHeightData cell) { m_PieceHeightDataList.push_back(std::move(cell)); }
    PieceHeightData& operator[](int y) { return m_PieceHeightDataList[Checked(y)]; }
    const PieceHeightData& operator[](int y) const { return m_PieceHeightDataList[Checked(y)]; }
    auto begin() const { return m_PieceHeightDataList.begin(); }
    auto end() const { return m_PieceHeightDataList.end(); }

private:
    std::size_t Checked(int y) const {
        if (static_cast<std::size_t>(y) >= m_PieceHeightDataList.size()) RefuseRow(y);
        return static_cast<std::size_t>(y);
    }
    [[noreturn]] static void RefuseRow(int y);

    std::vector<PieceHeightData> m_PieceHeightDataList;
};

/// The cells of a rectangle in the order of every board scan: column by column, each from the bottom up.
class CellRange {
public:
    struct Iterator {
        PiecePosition cell;
        int firstRow;
        int endRow;

        PiecePosition operator*() const { return cell; }
        Iterator& operator++() {
            if (++cell.y == endRow) cell = {cell.x + 1, firstRow};
            return *this;
        }
        bool operator==(const Iterator& other) const { return cell.x == other.cell.x; }
    };

    CellRange(PiecePosition corner, PiecePosition size)
        : m_Corner(corner), m_Size(size.x > 0 && size.y > 0 ? size : PiecePosition{}) {}

    Iterator begin() const { return {m_Corner, m_Corner.y, m_Corner.y + m_Size.y}; }
    Iterator end() const { return {{m_Corner.x + m_Size.x, 0}, 0, 0}; }

private:
    PiecePosition m_Corner;
    PiecePosition m_Size;
};

/// The board: columns of one height. Reading outside it raises an error. A copy shares the pieces.
class PieceData {
public:
    PieceData() = default;
    explicit PieceData(std::vector<PieceWidthData> columns) : m_PieceWidthDataList(std::move(columns)) {}
    /// A board of free cells.
    PieceData(int width, int height);
    explicit PieceData(PiecePosition size) : PieceData(size.x, size.y) {}

    int Count() const { return static_cast<int>(m_PieceWidthDataList.size()); }
    int width() const { return Count(); }
    int height() const { return m_PieceWidthDataList.empty() ? 0 : m_PieceWidthDataList.front().Count(); }
    PiecePosition size() const { return {width(), height()}; }
    CellRange cells() const { return {{}, size()}; }

    void Add(PieceWidthData column) { m_PieceWidthDataList.push_back(std::move(column)); }
    PieceWidthData& operator[](int x) { return m_PieceWidthDataList.at(static_cast<std::size_t>(x)); }
    const PieceWidthData& operator[](int x) const { return m_PieceWidthDataList.at(static_cast<std::size_t>(x)); }
    auto begin() const { return m_PieceWidthDataList.begin(); }
    auto end() const { return m_PieceWidthDataList.end(); }

    PieceHeightData& Get(PiecePosition cell) { return (*this)[cell.x][cell.y]; }
    const PieceHeightData& Get(PiecePosition cell) const { return (*this)[cell.x][cell.y]; }
    /// What stands in the cell's Piece layer.
    IPiece& PieceAt(PiecePosition cell) const { return Get(cell).piece(); }

    /// Holes count as inside.
    bool CheckInnerArea(int x, int y) const { return x >= 0 && y >= 0 && x < Count() && y < (*this)[x].Count(); }
    bool CheckInnerArea(PiecePosition cell) const { return CheckInnerArea(cell.x, cell.y); }

    /// The first piece with that id, or a new EmptyPiece.
    PiecePtr Find(PieceId id) const;
    PiecePtr Find(const IPiece& piece) const { return Find(piece.id()); }
    /// The first cell that holds that id, or the empty position.
    PiecePosition GetPosition(PieceId id) const;
    PiecePosition GetPosition(const IPiece& piece) const;

    /// How many cells hold that kind in the layer.
    int CountOf(PieceType type, PieceLayer layer = PieceLayer::Piece) const;
    /// Whether the test holds for the Piece-layer piece of some cell.
    template <typename Test>
    bool AnyPiece(Test test) const {
        for (const PieceWidthData& column : *this)
            for (const PieceHeightData& cell : column)
                if (test(cell.piece())) return true;
        return false;
    }
    /// Visits the Piece-layer piece of every cell, in scan order.
    template <typename Visit>
    void ForEachPiece(Visit visit) const {
        for (const PieceWidthData& column : *this)
            for (const PieceHeightData& cell : column) visit(cell.piece());
    }

    /// True when nothing in the column moves.
    bool CheckAllFalling(int x) const;
    /// Whether the first cell at or above that row that is no hole lets pieces through the holes below it.
    bool CheckThroughPoint(int x, int startY) const;
    /// The lowest cell of the column that is no hole, or the empty position.
    PiecePosition GetLowestCell(int x) const;

private:
    std::vector<PieceWidthData> m_PieceWidthDataList;
};

} // namespace Orlep::Puzzle
