#pragma once

#include "game/Data/PieceType.h"
#include "tools/Stages/Drawings.h"

#include <span>

namespace Orlep::Stages {

/// An obstacle as the generator uses it.
struct Obstacle {
    PieceType type;
    /// The stage of its tutorial. No earlier one holds it.
    int lesson;
    Role role = Role::Field;
    /// How many cells of a field it may cover before it makes a stage a chore.
    int mostCells = 0;
    /// Only a generator has a tutorial for each colour.
    PieceType colour = PieceType::Empty;

    /// Two obstacles with one goal do not meet in a stage, nor lead neighbouring ones.
    PieceType goal() const { return type == PieceType::MixAllParent ? PieceType::MixParent : type; }

    /// In the order of their lessons.
    static std::span<const Obstacle> All();
    static std::vector<const Obstacle*> KnownAt(int stageNum);
};

/// The obstacle that each stage is about, by stage number. A new one is practised in the stages after its lesson;
/// otherwise the turn goes to one of those that have waited longest.
std::vector<const Obstacle*> PlanLeads(int lastStage, std::uint64_t seed);

} // namespace Orlep::Stages
