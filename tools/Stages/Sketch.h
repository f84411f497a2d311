#pragma once

#include "tools/StageMaps/StageMap.h"
#include "tools/Stages/Curriculum.h"

namespace Orlep::Stages {

/// One cell of an arrangement. Rows count from the top, as in a map.
struct Spot {
    PiecePosition cell;
    /// From 1 to 3: how sturdy the obstacle there is, compared with the others.
    int depth = 1;
    /// Spots of one group share a colour, and if they touch they make one obstacle.
    int group = 0;
};

/// One kind of thing on a board, and where it lies.
struct Layer {
    PieceType type = PieceType::Empty;
    /// Empty to take turns through the stage's colours, if the kind has one.
    PieceType colour = PieceType::Empty;
    std::vector<Spot> spots;
    bool isTarget = true;
    /// The columns into which more of it falls.
    std::vector<int> dropColumns;
};

/// A stage without its numbers: what lies where, but not how sturdy it is or how much of it is asked for.
struct Sketch {
    static constexpr int Strongest = 4;

    std::string title;
    /// The rows of the empty board.
    std::vector<std::string> outline;
    std::vector<Layer> layers;
    /// All that the stage may use; a gentler version leaves out the last.
    std::vector<PieceType> palette;
    /// How many of the first colours are targets.
    int colourTargets = 0;

    /// The map at a strength from 0 to Strongest, with that many colours. It has no id, level or moves.
    StageMap Render(int strength, int colourCount) const;
};

} // namespace Orlep::Stages
