/*
 * Decides which obstacle each stage is about. PlanLeads walks the stages in order, gives a stage
 * to the obstacle taught or practised there, and otherwise draws from those that have not led for
 * longest. The pointers it hands out refer to the constant table, so they stay valid.
 */
#include "tools/Stages/Curriculum.h"

#include "engine/Core/Random.h"

#include <algorithm>
#include <map>

namespace Orlep::Stages {

namespace {

using enum PieceType;

// PlanLeads starts at the lesson of the first entry, so the table must stay sorted by lesson.
constexpr Obstacle Obstacles[] = {
    {CardboardAll, 6, Role::Field, 36},
    {Grass, 9, Role::Field, 48},
    {CupboardParent, 11, Role::Blocks},
    {Post, 19, Role::Fixtures},
    {RiceCracker, 23, Role::Field, 36},
    {MixParent, 31, Role::Blocks},
    {Capsule, 46, Role::Field, 30},
    {MixAllParent, 61, Role::Blocks},
    {TreasureParent, 76, Role::Treasures},
    {Stone, 91, Role::Field, 22},
    {Wall, 106, Role::Field, 36},
    {Rope, 121, Role::Field, 28},
    {FenceParent, 136, Role::Blocks},
    {VaultParent, 151, Role::Blocks},
    {Ice, 166, Role::Field, 30},
    {Pot, 181, Role::Field, 22},
    {Daruma, 196, Role::Riders},
    {Bubble, 211, Role::Field, 36},
    {FoodCan, 226, Role::Field, 28},
    {Pig, 241, Role::Field, 24},
    {Cardboard, 256, Role::Field, 26},
    {Curtain, 271, Role::Panels},
    {Generator, 286, Role::Fixtures, 0, Piece03},
    {Generator, 301, Role::Fixtures, 0, Piece01},
    {Teacup, 316, Role::Groups},
    {Generator, 331, Role::Fixtures, 0, Piece02},
    {Fossil, 346, Role::Groups},
    {LanternParent, 361, Role::Lanterns},
    {Egg, 376, Role::Field, 24},
    {Kite, 391, Role::Riders},
};

/// The obstacle whose lesson or practice the stage is, or null.
const Obstacle* TaughtAt(int stageNum) {
    // Where several obstacles claim a stage, the earliest entry wins. Stage 12 is 6 + 6, 9 + 3 and
    // 11 + 1, and goes to CardboardAll.
    for (const Obstacle& obstacle : Obstacles)
        for (const int stagesLater : {0, 1, 3, 6, 10})
            if (stageNum == obstacle.lesson + stagesLater) return &obstacle;
    return nullptr;
}

} // namespace

std::span<const Obstacle> Obstacle::All() {
    return Obstacles;
}

std::vector<const Obstacle*> Obstacle::KnownAt(int stageNum) {
    std::vector<const Obstacle*> known;
    for (const Obstacle& obstacle : Obstacles)
        if (obstacle.lesson <= stageNum) known.push_back(&obstacle);
    return known;
}

std::vector<const Obstacle*> PlanLeads(int lastStage, std::uint64_t seed) {
    Engine::Random random(seed);
    // Indexed by stage number. Stages before the first lesson stay null, which callers must check.
    std::vector<const Obstacle*> leads(static_cast<std::size_t>(lastStage) + 1);
    std::map<PieceType, int> lastLed;
    for (int stage = Obstacles[0].lesson; stage <= lastStage; ++stage) {
        const Obstacle* lead = TaughtAt(stage);
        if (!lead) {
            std::vector<const Obstacle*> known = Obstacle::KnownAt(stage);
            random.Shuffle(known);
            // A goal that has not led yet reads as 0 and sorts first. The shuffle before the
            // stable sort leaves ties in random order.
            std::ranges::stable_sort(known, {}, [&](const Obstacle* obstacle) { return lastLed[obstacle->goal()]; });
            lead = known[static_cast<std::size_t>(random.Range(0, static_cast<int>(known.size()) / 3))];
        }
        lastLed[lead->goal()] = stage;
        leads[static_cast<std::size_t>(stage)] = lead;
    }
    return leads;
}

} // namespace Orlep::Stages
