/*
 * Composes one stage sketch from drawings and random choices. Compose first picks the outline,
 * whose width and height the later steps measure against, and then adds the chosen obstacles one
 * by one, each as a layer of spots. An obstacle that finds no place ends the try with nullopt, and
 * the next call goes on with the same random source and so chooses afresh. Palette, drops and
 * gifts come last, since they depend on the layers already placed.
 */
#include "tools/Stages/Composer.h"

#include "game/Data/EnumName.h"
#include "game/Puzzle/Pieces/BlockPieces.h"
#include "game/Puzzle/Pieces/PieceFactory.h"

#include <algorithm>

namespace Orlep::Stages {

namespace {

using enum PieceType;
using Spots = std::vector<Spot>;

/// Neighbouring stages choose from different shares of the shapes.
constexpr int ShapeShares = 3;
// Also the least that a first layer must have before another obstacle may cover exactly its cells.
constexpr int FewestFieldCells = 8;
/// What a field may lose to holes and to other obstacles and still look like its drawing.
constexpr double MostLostShare = 0.25;
/// A board needs room for making items.
constexpr int FewestOpenCells = 36;
/// Until here a stage mixes at most two obstacles.
constexpr int LastPlainStage = 100;
// Each try draws a new motif and a new row for it.
constexpr int TriesForMotif = 12;

// Chances, in percent.
constexpr int NarrowChance = 30;
// The chance of a single obstacle even where the brief offers company.
constexpr int AloneChance = 10;
constexpr int ThirdObstacleChance = 35;
constexpr int RelatedPlaceChance = 45;
constexpr int DropChance = 35;
// Counts only for a stage with two obstacles. One with a single obstacle has colour targets in any
// case.
constexpr int ColourTargetChance = 18;
// Four times as high, so 32, where an obstacle passes NeedsItems.
constexpr int GiftChance = 8;

// Coins have no lesson and are not in Obstacle::All, so they enter a sketch only in place of a
// missing lead.
constexpr Obstacle Coins{BonusCoin, 0, Role::Field, 36};

PieceLayer LayerOf(PieceType type) {
    return Puzzle::PieceFactory::GetClassType(type).layer;
}

bool Falls(PieceType type) {
    return LayerOf(type) == PieceLayer::Piece && Puzzle::PieceFactory::GetClassType(type).falls;
}

bool NeedsItems(PieceType type) {
    return type == Stone || type == Pot || type == Pig || type == VaultParent;
}

/// Whether the two may share a cell.
bool GoTogether(PieceType one, PieceType other) {
    // After the swap, one is on the lower layer, so the rules below need to be written for one
    // order only.
    if (LayerOf(one) > LayerOf(other)) std::swap(one, other);
    if (Puzzle::NeverLeaves(one) || Puzzle::NeverLeaves(other)) return false;
    if (LayerOf(one) == LayerOf(other)) return false;
    // Something below the pieces goes with whatever is on another layer. Past this line both are
    // on the piece layer or above it.
    if (LayerOf(one) < PieceLayer::Piece) return true;
    if (LayerOf(one) == PieceLayer::Hold || LeavesAtBottom(one) || one == Bubble) return false;
    return LayerOf(other) == PieceLayer::Barrier || Falls(one);
}

class Composer {
public:
    Composer(const Brief& brief, const Drawings& drawings, Engine::Random& random)
        : m_Brief(brief), m_Drawings(drawings), m_Random(random), m_IsNarrow(Chance(NarrowChance)) {}

    // ChooseShape must come first, because width() and height() read the outline. The sketch is
    // moved out at the end, so a Composer serves for one call.
    std::optional<Sketch> Compose() && {
        ChooseShape();
        const std::vector<const Obstacle*> cast = ChooseCast();
        for (const Obstacle* obstacle : cast)
            if (!Add(*obstacle)) return std::nullopt;
        if (OpenCells().size() < FewestOpenCells) return std::nullopt;

        ChoosePalette();
        if (m_Brief.lead)
            Garnish(cast);
        else
            MakeBonus();
        return std::move(m_Sketch);
    }

private:
    bool Chance(int percent) { return m_Random.Range(0, 100) < percent; }
    int width() const { return static_cast<int>(m_Sketch.outline.front().size()); }
    int height() const { return static_cast<int>(m_Sketch.outline.size()); }
    Drawing Fitted(const Drawing& drawing) const { return m_IsNarrow ? drawing.Narrowed() : drawing; }

    bool IsOnBoard(PiecePosition cell) const {
        // The bounds are tested before the outline is read, so a motif that reaches past the edge
        // only loses those cells.
        return cell.x >= 0 && cell.x < width() && cell.y >= 0 && cell.y < height() &&
               m_Sketch.outline[cell.y][cell.x] != StageMap::Hole;
    }

    /// Whether some layer that passes the test has a spot there.
    template <typename Test>
    bool Holds(PiecePosition cell, Test test) const {
        return std::ranges::any_of(m_Sketch.layers, [&](const Layer& layer) {
            return test(layer.type) && std::ranges::count(layer.spots, cell, &Spot::cell) > 0;
        });
    }

    bool Uses(PieceType type) const { return std::ranges::count(m_Sketch.layers, type, &Layer::type) > 0; }

    // Cells that hold nothing on the piece layer or above. What lies below the pieces leaves a
    // cell open.
    std::vector<PiecePosition> OpenCells() const {
        std::vector<PiecePosition> cells;
        for (const PiecePosition cell : Puzzle::CellRange({}, {width(), height()}))
            if (IsOnBoard(cell) && !Holds(cell, [](PieceType type) { return LayerOf(type) >= PieceLayer::Piece; }))
                cells.push_back(cell);
        return cells;
    }

    void ChooseShape() {
        const std::vector<Drawing>& shapes = m_Drawings.For(Role::Shape);
        const int inShare = m_Random.Range(0, static_cast<int>(shapes.size()) / ShapeShares);
        // The remainder picks the share: stage 100 chooses among shapes 1, 4, 7 and so on, and
        // stage 101 among 2, 5, 8. Two stages in a row therefore never start from the same shape.
        const Drawing shape = Fitted(shapes.at(inShare * ShapeShares + m_Brief.stageNum % ShapeShares));
        m_Sketch.outline = shape.rows;
        m_Sketch.title = shape.name;
    }

    // The lead is picked first, but a companion that is not a field moves ahead of it in the end.
    // The first layer of a sketch is therefore not always the lead's.
    std::vector<const Obstacle*> ChooseCast() {
        std::vector<const Obstacle*> cast{m_Brief.lead ? m_Brief.lead : &Coins};
        std::size_t size = m_Brief.stageNum > LastPlainStage && m_Brief.lead && Chance(ThirdObstacleChance) ? 3 : 2;
        if (m_Brief.company.empty() || Chance(AloneChance)) size = 1;
        while (cast.size() < size) {
            const Obstacle* other = m_Random.Pick(m_Brief.company);
            // Comparing goals keeps MixParent and MixAllParent out of one cast. The company must
            // offer as many different goals, besides the lead's, as there are places to fill.
            if (std::ranges::count(cast, other->goal(), &Obstacle::goal) == 0) cast.push_back(other);
        }
        // What must stand whole goes first, and fields fill in around it.
        std::ranges::stable_partition(cast, [](const Obstacle* obstacle) { return obstacle->role != Role::Field; });
        return cast;
    }

    bool Add(const Obstacle& obstacle) {
        // Treasures and fences bring grass of their own.
        const bool bringsGrass = obstacle.type == TreasureParent || obstacle.type == FenceParent;
        // A sketch has at most one layer of grass. A treasure is placed before any field and
        // brings its own, so a cast that also holds Grass fails here.
        if (Uses(Grass) && (bringsGrass || obstacle.type == Grass)) return false;

        const bool mayRelate = obstacle.role == Role::Field && !m_Sketch.layers.empty();
        // Only a field can be fitted around an earlier layer. If that is not chosen or does not
        // work, it gets a motif like the others.
        bool placed = mayRelate && Chance(RelatedPlaceChance) && PlaceRelated(obstacle);
        for (int i = 0; !placed && i < TriesForMotif; ++i) placed = PlaceMotif(obstacle);
        if (placed && bringsGrass) AddGrassUnder(m_Sketch.layers.back().spots, obstacle.type == FenceParent);
        return placed;
    }

    bool PlaceMotif(const Obstacle& obstacle) {
        const Drawing motif = Fitted(m_Random.Pick(m_Drawings.For(obstacle.role)));
        const int top = TopRowFor(motif, obstacle.type);
        Spots spots;
        for (const PiecePosition at : Puzzle::CellRange({}, {width(), static_cast<int>(motif.rows.size())})) {
            const char mark = motif.rows[at.y][at.x];
            if (mark == Drawing::Blank) continue;
            const PiecePosition cell{at.x, top + at.y};
            // A digit in a field is the strength of its spot, so '2' gives 2. In other motifs a
            // letter is the group: 'a' gives 0 and 'b' gives 1.
            spots.push_back(obstacle.role == Role::Field ? Spot{cell, mark - '0'} : Spot{cell, 1, mark - 'a'});
        }
        return Place(obstacle, std::move(spots), motif.name);
    }

    int TopRowFor(const Drawing& motif, PieceType type) {
        const int spare = height() - static_cast<int>(motif.rows.size());
        switch (m_Random.Pick(motif.anchors)) {
        // A kite rises by itself, so it starts lower.
        case Anchor::Top: return type == Kite ? spare / 2 : m_Random.Range(0, 2);
        // An odd spare row goes above the motif: with 5 spare rows it starts in row 3, with 3 rows
        // above and 2 below.
        case Anchor::Middle: return (spare + 1) / 2;
        // Where the board narrows to a point, the motif stands a little higher.
        default: return spare - std::max(m_Random.Range(-2, 3), 0);
        }
    }

    /// Around the first layer, and also under or over it where the two go together.
    bool PlaceRelated(const Obstacle& obstacle) {
        const Layer& host = m_Sketch.layers.front();
        if (LeavesAtBottom(host.type)) return false;
        const bool shares = GoTogether(host.type, obstacle.type);
        const bool isCover =
            shares && LayerOf(obstacle.type) > LayerOf(host.type) && host.spots.size() >= FewestFieldCells;
        // A cover takes just the host's cells and their strengths. Otherwise the host's cells and
        // their neighbours are taken, and a host that is too small to cover gets this bed too.
        Spots spots = isCover ? host.spots : WithSurroundings(host.spots);
        // The groups belong to the host's own pieces and mean nothing to the field.
        for (Spot& spot : spots) spot.group = 0;
        // The host's cells are dropped before Place counts the losses, or a border would seem to
        // lose its whole middle.
        if (!shares) std::erase_if(spots, [&](const Spot& spot) { return !IsFreeFor(obstacle.type, spot.cell); });
        return Place(obstacle, std::move(spots), isCover ? "Cover" : shares ? "Bed" : "Border");
    }

    // Strength fades outwards: a core cell gets 3, a cell beside it 2 and one at its corner 1. A
    // cell two columns away has a squared distance of 4 and stays out.
    Spots WithSurroundings(const Spots& core) const {
        Spots spots;
        for (const PiecePosition cell : Puzzle::CellRange({}, {width(), height()})) {
            int nearest = width() * height();
            for (const Spot& spot : core) {
                const PiecePosition way = spot.cell - cell;
                nearest = std::min(nearest, way.x * way.x + way.y * way.y);
            }
            // Squared distances: the core itself, its sides, its corners.
            if (nearest <= 2 && IsOnBoard(cell)) spots.push_back({cell, 3 - nearest});
        }
        return spots;
    }

    void AddGrassUnder(const Spots& cells, bool isTarget) {
        // The cells may belong to a layer of the sketch, so they must be read before push_back,
        // which can move the layers. A fence gets grass under itself alone, as a target; a
        // treasure also gets it all round, but not as a target.
        Spots grass = isTarget ? cells : WithSurroundings(cells);
        std::erase_if(grass, [this](const Spot& spot) { return !IsFreeFor(Grass, spot.cell); });
        m_Sketch.layers.push_back({.type = Grass, .spots = std::move(grass), .isTarget = isTarget});
    }

    /// New pieces must be able to get in, so only what falls or lies flat may be in the top rows.
    bool IsFreeFor(PieceType type, PiecePosition cell) const {
        constexpr int RowsKeptOpen = 2;
        if (cell.y < RowsKeptOpen && !Falls(type) && LayerOf(type) >= PieceLayer::Piece) return false;
        return IsOnBoard(cell) && !Holds(cell, [type](PieceType other) { return !GoTogether(type, other); });
    }

    bool Place(const Obstacle& obstacle, Spots spots, const std::string& arrangement) {
        // Counted before the blocked cells are erased. A field of 20 cells may lose 5, and must
        // keep between FewestFieldCells and its mostCells. Anything else must keep every cell,
        // since a block or group with a gap is not whole.
        const auto drawn = static_cast<double>(spots.size());
        const auto lost = static_cast<double>(
            std::erase_if(spots, [&](const Spot& spot) { return !IsFreeFor(obstacle.type, spot.cell); }));
        const bool fits = obstacle.role != Role::Field
                              ? lost == 0 && !spots.empty()
                              : lost <= drawn * MostLostShare && spots.size() >= FewestFieldCells &&
                                    std::ssize(spots) <= obstacle.mostCells;
        if (!fits) return false;
        m_Sketch.title += (m_Sketch.layers.empty() ? ": " : ", ") + arrangement;
        m_Sketch.layers.push_back({.type = obstacle.type, .colour = obstacle.colour, .spots = std::move(spots)});
        return true;
    }

    void ChoosePalette() {
        std::vector<PieceType>& palette = m_Sketch.palette;
        palette.assign(StandardPieceTypes.begin(), StandardPieceTypes.end());
        m_Random.Shuffle(palette);
        // The colours of BlockColours move to the front, and both parts keep their shuffled order.
        if (Uses(MixAllParent) || Uses(LanternParent))
            std::ranges::stable_partition(
                palette, [](PieceType colour) { return std::ranges::count(Puzzle::BlockColours, colour) > 0; });
        // A generator is the only source of its colour.
        for (const Layer& layer : m_Sketch.layers) std::erase(palette, layer.colour);
    }

    void Garnish(const std::vector<const Obstacle*>& cast) {
        const bool needsItems = std::ranges::any_of(cast, NeedsItems, &Obstacle::type);
        const auto falling = std::ranges::find_if(m_Sketch.layers, Falls, &Layer::type);
        // Only the first falling layer is considered, so nothing drops if that is Bubble. This
        // comes before AddGifts, whose push_back would make the iterator invalid.
        if (falling != m_Sketch.layers.end() && falling->type != Bubble && Chance(DropChance)) LetDrop(*falling);
        if (cast.size() == 1)
            m_Sketch.colourTargets = m_Random.Range(1, 3);
        else if (cast.size() == 2 && Chance(ColourTargetChance))
            m_Sketch.colourTargets = 1;
        if (Chance(needsItems ? 4 * GiftChance : GiftChance)) AddGifts();
    }

    void MakeBonus() {
        for (Layer& layer : m_Sketch.layers) {
            layer.isTarget = false;
            if (layer.type == BonusCoin) LetDrop(layer);
        }
        // The gifts wait until the loop is over, because each call adds a layer.
        AddGifts();
        AddGifts();
    }

    void LetDrop(Layer& layer) {
        // What leaves at the bottom drops in the column where it already stands. The second column
        // mirrors the first: on a board 9 wide, 2 goes with 6.
        const int x = LeavesAtBottom(layer.type) ? layer.spots.front().cell.x : m_Random.Range(1, width() / 2);
        layer.dropColumns = {x, width() - 1 - x};
    }

    /// A pair of items to start with.
    void AddGifts() {
        constexpr std::array Gifts = {RocketH, RocketV, Bomb, Missile};
        std::vector<PiecePosition> cells = OpenCells();
        // Keeps the left half without the middle, so the mirrored pair never meets: a board 9 wide
        // leaves columns 0 to 3, one 8 wide 0 to 2.
        std::erase_if(cells, [this](PiecePosition cell) { return cell.y == 0 || cell.x >= (width() - 1) / 2; });
        const PiecePosition cell = m_Random.Pick(cells);
        m_Sketch.layers.push_back(
            {.type = m_Random.Pick(Gifts), .spots = {{cell}, {{width() - 1 - cell.x, cell.y}}}, .isTarget = false});
    }

    const Brief& m_Brief;
    const Drawings& m_Drawings;
    Engine::Random& m_Random;
    // Chosen once in the constructor through Chance, so it must stay declared after m_Random. One
    // choice for the whole sketch keeps the outline and the motifs equally wide.
    bool m_IsNarrow;
    Sketch m_Sketch;
};

} // namespace

std::optional<Sketch> Compose(const Brief& brief, const Drawings& drawings, Engine::Random& random) {
    return Composer(brief, drawings, random).Compose();
}

} // namespace Orlep::Stages
