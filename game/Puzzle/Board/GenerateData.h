#pragma once

#include "game/Data/GeneratePattern.h"
#include "game/Data/PieceType.h"

#include <algorithm>
#include <vector>

namespace Orlep::Puzzle {

/// What a cell spawns. A cell is a spawn point when the list has an entry.
struct GenerateData {
    GeneratePattern pattern = GeneratePattern::Empty;
    std::vector<PieceType> pieceList;

    int Count() const { return static_cast<int>(pieceList.size()); }
    bool Contains(PieceType type) const { return std::ranges::find(pieceList, type) != pieceList.end(); }
    void Clear() { *this = {}; }
    void SetGeneratePattern(GeneratePattern value) { pattern = value; }

    void Add(PieceType type) {
        pieceList.push_back(type);
        if (pattern == GeneratePattern::Empty) pattern = GeneratePattern::Random;
    }

    /// Cycles through Random, Target and Half.
    void ChangeGeneratePattern() {
        pattern = pattern == GeneratePattern::Half ? GeneratePattern::Random
                                                   : static_cast<GeneratePattern>(static_cast<int>(pattern) + 1);
    }

    bool operator==(const GenerateData&) const = default;
};

} // namespace Orlep::Puzzle
