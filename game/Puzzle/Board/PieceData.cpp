/*
 * Fills, searches and queries the board's cells. Lookups by id run in scan order through
 * GetPosition and, within a cell, in layer order through FindIndex, so the first match wins. The
 * column queries read from the bottom row upwards and skip holes where they look for a cell of the
 * field.
 */
#include "game/Puzzle/Board/PieceData.h"

#include "game/Puzzle/Board/Describe.h"
#include "game/Puzzle/Pieces/PlainPieces.h"

#include <stdexcept>

namespace Orlep::Puzzle {

PieceHeightData::PieceHeightData() : PieceHeightData(Layers{}) {}

PieceHeightData::PieceHeightData(Layers layers, GenerateData generateData)
    : m_PieceLayerList(std::move(layers)), m_GenerateData(std::move(generateData)) {
    // Filling the null slots here lets the other methods dereference a slot without a check.
    for (PiecePtr& slot : m_PieceLayerList)
        if (!slot) slot = MakeEmptyPiece();
}

PieceHeightData PieceHeightData::CreateBlank() {
    PieceHeightData cell;
    cell.m_Blank = true;
    return cell;
}

PiecePtr PieceHeightData::Find(const IPiece& piece) const {
    const int index = FindIndex(piece.id());
    return index < 0 ? nullptr : (*this)[static_cast<PieceLayer>(index)];
}

// A missing id equals another missing id, so searching for one finds the first slot whose piece
// has none.
int PieceHeightData::FindIndex(PieceId id) const {
    for (const PieceLayer layer : AllPieceLayers)
        if ((*this)[layer]->id() == id) return static_cast<int>(layer);
    return -1;
}

void PieceHeightData::CopyPieceData(const PieceHeightData& source) {
    m_GenerateData = source.m_GenerateData;
    m_Blank = source.m_Blank;
    m_ThroughBlank = source.m_ThroughBlank;
}

void PieceHeightData::SetGenerate(PieceType type) {
    if (type == PieceType::Empty)
        m_GenerateData.Clear();
    else if (!m_GenerateData.Contains(type))
        m_GenerateData.Add(type);
}

void PieceHeightData::ChangeGeneratePattern() {
    if (IsGeneratePoint()) m_GenerateData.ChangeGeneratePattern();
}

// Checked casts the row to an unsigned type, so a negative row becomes a huge one and ends here
// too.
void PieceWidthData::RefuseRow(int y) {
    throw std::out_of_range(Describe("範囲外のPieceHightDataを参照しました: {0}", y));
}

PieceData::PieceData(int width, int height) {
    // A negative height is raised to 0 before the cast, which would otherwise turn it into an
    // enormous size.
    for (int x = 0; x < width; ++x)
        Add(PieceWidthData(std::vector<PieceHeightData>(static_cast<std::size_t>(std::max(height, 0)))));
}

PiecePtr PieceData::Find(PieceId id) const {
    const PiecePosition cell = GetPosition(id);
    if (cell.CheckEmpty()) return MakeEmptyPiece();
    // The index cannot be -1 here, since GetPosition chose the cell by the same search.
    return Get(cell)[static_cast<PieceLayer>(Get(cell).FindIndex(id))];
}

PiecePosition PieceData::GetPosition(PieceId id) const {
    for (const PiecePosition cell : cells())
        if (Get(cell).FindIndex(id) >= 0) return cell;
    return PiecePosition::empty();
}

PiecePosition PieceData::GetPosition(const IPiece& piece) const {
    // A piece in play nearly always stands where it says it ends, which spares the search.
    const PiecePosition likely = piece.endPosition;
    // The bounds check must precede Get, which throws outside the board. The shortcut compares
    // addresses, so another object with the same id is left to the search.
    if (!piece.id().empty() && CheckInnerArea(likely) && Get(likely)[piece.layer()].get() == &piece) return likely;
    return GetPosition(piece.id());
}

int PieceData::CountOf(PieceType type, PieceLayer layer) const {
    int count = 0;
    for (const PiecePosition cell : cells())
        if (Get(cell).TypeOf(layer) == type) ++count;
    return count;
}

bool PieceData::CheckAllFalling(int x) const {
    return std::ranges::none_of((*this)[x], [](const PieceHeightData& cell) {
        return std::ranges::any_of(cell.pieceLayerList(), &IPiece::isMoving);
    });
}

// With holes in rows 2 and 3 and a field cell in row 4, a start at row 2 returns the flag of row
// 4. If only holes follow, the answer is false.
bool PieceData::CheckThroughPoint(int x, int startY) const {
    const PieceWidthData& column = (*this)[x];
    for (int y = startY; y < column.Count(); ++y)
        if (!column[y].blank()) return column[y].throughBlank();
    return false;
}

PiecePosition PieceData::GetLowestCell(int x) const {
    const PieceWidthData& column = (*this)[x];
    for (int y = 0; y < column.Count(); ++y)
        if (!column[y].blank()) return {x, y};
    return PiecePosition::empty();
}

} // namespace Orlep::Puzzle
