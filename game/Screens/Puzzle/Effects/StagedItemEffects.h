#pragma once

#include "game/Screens/Puzzle/Effects/ItemEffectBase.h"

namespace Orlep::Puzzle {

/// What comes before an item's burst.
enum class ItemOpening {
    None,
    /// Two items merge, in the state "Combine". The burst is then the state "Action".
    Combine,
    /// A tool winds up, until its animation sends the event "OnDamage".
    WindUp,
};

struct ItemStaging {
    ItemOpening opening = ItemOpening::None;
    std::string_view openingSe = "";
    std::string_view burstSe = "";
    /// From the burst to the shaking of the board.
    std::optional<Seconds> shakeDelay = std::nullopt;
};

/// The course of every item's effect: an opening, a burst, and then the strikes, whose pattern the subclass gives.
class StagedItemEffect : public ItemEffectBase {
public:
    StagedItemEffect(Node& node, PuzzleAudioController& audio, const ItemStaging& staging);

    /// The blow of a tool lands.
    void OnDamage() { m_OnDamage = true; }

protected:
    virtual Task<> Erase() = 0;

private:
    Task<> Run() override;
    Task<> PlayEffect() override;
    Task<> PlayCombineEffect();
    Task<> PlayShakeEffect(Seconds delay);
    void ShowItem(std::string_view nodeName, PieceType type);
    void HideMergingViews();

    ItemStaging m_Staging;
    /// The part that goes to the item's cell. With one, the rest of the layout can cover the whole board.
    Node* m_Offset = BindOptionalNode("Offset");
    bool m_OnDamage = false;
};

/// Strikes all the damaged cells in one frame: a bomb, a hammer, a missile's launch.
class ItemBlastEffect final : public StagedItemEffect {
public:
    struct Pattern {
        /// From the burst to the strikes.
        Seconds fuse = 0s;
        /// From the strikes to the next step of the chain.
        Seconds pause = 50ms;
    };
    ItemBlastEffect(Node& node, PuzzleAudioController& audio, const ItemStaging& staging, Pattern pattern)
        : StagedItemEffect(node, audio, staging), m_Pattern(pattern) {}

private:
    Task<> Erase() override;

    Pattern m_Pattern;
};

/// Strikes along lines, a cell further every 50 ms. It takes as long wherever it starts.
class ItemSweepEffect final : public StagedItemEffect {
public:
    struct Pattern {
        bool alongRow = false;
        bool alongColumn = false;
        /// How many more lines it takes on each side.
        int spread = 0;
        /// It crosses the board from the left or the bottom, rather than going out both ways from its cell.
        bool fromEdge = false;
    };
    ItemSweepEffect(Node& node, PuzzleAudioController& audio, const ItemStaging& staging, Pattern pattern)
        : StagedItemEffect(node, audio, staging), m_Pattern(pattern) {}

private:
    Task<> Erase() override;
    void StrikeFromEdge(int step);
    void StrikeOutwards(int step);

    Pattern m_Pattern;
};

/// Two rainbows: strikes the whole board cell by cell, the nearest first, at a pace that the frame rate does not
/// change.
class ItemCombineRainbowEffect final : public StagedItemEffect {
public:
    using StagedItemEffect::StagedItemEffect;

private:
    Task<> Erase() override;
    std::vector<PiecePosition> CellsByDistance() const;
};

} // namespace Orlep::Puzzle
