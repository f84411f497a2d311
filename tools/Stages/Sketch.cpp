/*
 * Turns a Sketch into a StageMap for a given strength and number of colours. The Renderer first
 * goes through the layers, gathering a recipe for each cell along with the drops and targets, and
 * then gives each distinct recipe a letter and writes it into the outline. The Sketch itself is
 * not changed, so one sketch can yield many versions.
 */
#include "tools/Stages/Sketch.h"

#include "game/Puzzle/Pieces/PieceFactory.h"
#include "game/Puzzle/Stage/GimmickLimits.h"

#include <algorithm>

namespace Orlep::Stages {

namespace {

using enum PieceType;
using Puzzle::ColourRule;
using Puzzle::GimmickLimits;

/// How many colours every version of a sketch has.
constexpr int SureColours = 4;

class Renderer {
public:
    Renderer(const Sketch& sketch, int strength) : m_Sketch(sketch), m_Strength(strength) {}

    // Moves the map out at the end, so a Renderer serves for one call. colourCount must not exceed
    // the size of the palette.
    StageMap Render(int colourCount) && {
        m_Map.title = m_Sketch.title;
        m_Map.rows = m_Sketch.outline;
        m_Map.colours.assign(m_Sketch.palette.begin(), m_Sketch.palette.begin() + colourCount);
        // Sorts the map's copy alone; the targets and ColourOf go by the palette's own order.
        std::ranges::sort(m_Map.colours);
        for (const Layer& layer : m_Sketch.layers) Add(layer);
        for (const PieceType colour : std::span(m_Sketch.palette).first(m_Sketch.colourTargets))
            m_Map.targets.push_back({colour, Scaled(30, 70)});
        // Letters must wait until all layers are in, as a later layer can add to a cell's recipe.
        for (const auto& [cell, recipe] : m_Cells) m_Map.rows[cell.y][cell.x] = LetterFor(recipe);
        return std::move(m_Map);
    }

private:
    /// From the one at no strength to the other at full strength.
    int Scaled(int weakest, int strongest) const {
        // Multiplies before dividing, or the fraction would be lost. Scaled(30, 70) at strength 2
        // is 30 + 40 * 2 / 4 = 50, while Scaled(2, 3) stays 2 until full strength.
        return weakest + (strongest - weakest) * m_Strength / Sketch::Strongest;
    }

    void Add(const Layer& layer) {
        for (const Spot& spot : layer.spots) {
            std::vector<Ingredient>& ingredients = m_Cells[spot.cell].ingredients;
            // Kinds that do not join up get group 0, so that cells differing in nothing else share
            // a letter.
            const bool joinsUp = Puzzle::PieceFactory::GetClassType(layer.type).IsGrouped();
            ingredients.push_back(
                {layer.type, HpOf(layer.type, spot), ColourOf(layer, spot), joinsUp ? spot.group : 0});
        }
        if (!layer.dropColumns.empty()) {
            const bool trickles = LeavesAtBottom(layer.type) || layer.type == BonusCoin;
            m_Map.drops.push_back(
                {layer.type, trickles ? GeneratePattern::Random : GeneratePattern::Half, layer.dropColumns});
        }
        if (layer.isTarget) m_Map.targets.push_back(TargetOf(layer));
    }

    int HpOf(PieceType type, const Spot& spot) const {
        const GimmickLimits* limits = GimmickLimits::Find(type);
        if (!limits) return 1;
        switch (type) {
        case Curtain: return Scaled(12, 36) + 10 * spot.group;
        case CupboardParent: return limits->maxHp;
        case Generator: return Scaled(1, 2);
        case Fossil: return Scaled(2, 3);
        case LanternParent: return Scaled(5, 9);
        default:
            if (limits->size.x > 1) return std::max(Scaled(2, limits->maxHp), limits->minHp);
            // Strength shifts the depth by -2 to 2: depth 2 gives 0 at strength 0, raised to the
            // minimum, and 4 at full strength, capped at the maximum.
            return std::clamp(spot.depth + Scaled(-2, 2), limits->minHp, limits->maxHp);
        }
    }

    PieceType ColourOf(const Layer& layer, const Spot& spot) const {
        const GimmickLimits* limits = GimmickLimits::Find(layer.type);
        const bool needsOne = limits && limits->colour != ColourRule::None && limits->colour != ColourRule::Optional;
        if (!needsOne || layer.colour != Empty) return layer.colour;
        // Draws on the first four colours, which stay when a gentler version drops the last. Group
        // 1 at depth 2 gives index 2, the third colour.
        return m_Sketch.palette[static_cast<std::size_t>((spot.group + spot.depth - 1) % SureColours)];
    }

    StageTarget TargetOf(const Layer& layer) const {
        const int placed = static_cast<int>(layer.spots.size());
        if (layer.type == Post) return {Post, Scaled(4, 12) * placed};
        if (layer.type == Generator) return {layer.colour, Scaled(3, 7) * placed};
        if (layer.type == MixAllParent) return {MixParent, StageMap::All};
        if (layer.dropColumns.empty()) return {layer.type, StageMap::All};
        // Counts what lies there plus a share of what falls: 5 placed at full strength ask for 10
        // of a kind that leaves at the bottom, else 27.
        return {layer.type, placed + (LeavesAtBottom(layer.type) ? Scaled(1, 5) : Scaled(6, 22))};
    }

    char LetterFor(const CellRecipe& recipe) {
        for (const auto& [letter, known] : m_Map.key)
            if (known == recipe) return letter;
        constexpr std::string_view Letters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
        // The size of the key picks the next unused letter. Past 52 different recipes, at()
        // throws.
        const char letter = Letters.at(m_Map.key.size());
        m_Map.key[letter] = recipe;
        return letter;
    }

    const Sketch& m_Sketch;
    int m_Strength;
    StageMap m_Map;
    std::map<PiecePosition, CellRecipe> m_Cells;
};

} // namespace

StageMap Sketch::Render(int strength, int colourCount) const {
    return Renderer(*this, strength).Render(colourCount);
}

} // namespace Orlep::Stages
