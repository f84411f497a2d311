#pragma once

#include "game/Puzzle/Board/GenerateData.h"
#include "game/Puzzle/Stage/StageData.h"

#include <map>
#include <string>
#include <vector>

namespace Orlep::Stages {

/// One thing in a cell. A block is named by its parent kind.
struct Ingredient {
    PieceType type = PieceType::Empty;
    int hp = 1;
    PieceType colour = PieceType::Empty;
    /// Tells apart two groups that touch. It is not written, since their letters differ.
    int group = 0;

    bool operator==(const Ingredient&) const = default;
};

/// What a letter of a map stands for.
struct CellRecipe {
    std::vector<Ingredient> ingredients;
    /// New pieces appear here, rather than falling in from above.
    bool isSource = false;

    bool operator==(const CellRecipe&) const = default;
};

/// Something that falls into some columns among the ordinary pieces.
struct Drop {
    PieceType type = PieceType::Empty;
    GeneratePattern pattern = GeneratePattern::Random;
    std::vector<int> columns;
};

/// A stage as a text map describes it (docs/stages.md).
struct StageMap {
    static constexpr char Hole = '#';
    static constexpr char AnyPiece = '.';
    static constexpr char Free = '_';
    /// In place of a target's count: as many as the board holds.
    static constexpr int All = 0;

    int id = 0;
    DifficultyLevel level = DifficultyLevel::Normal;
    std::string title;
    /// The comment lines above it.
    std::vector<std::string> notes;
    int moves = 0;
    std::vector<PieceType> colours;
    std::vector<StageTarget> targets;
    std::vector<Drop> drops;
    std::map<char, CellRecipe> key;
    /// A character a cell, the top row first.
    std::vector<std::string> rows;
};

/// Reads every map of a file. An error begins with the number of its line.
std::vector<StageMap> ReadMaps(std::string_view text);
std::string WriteMaps(std::span<const StageMap> maps);

/// The stage that the map describes, which need not be fit to ship. Raises std::runtime_error, naming the cell, where
/// a letter is not in the key or its cells do not make up its blocks.
Puzzle::StageData BuildStage(const StageMap& map);

} // namespace Orlep::Stages
