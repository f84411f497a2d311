#pragma once

#include "game/Data/BundleIds.h"
#include "game/Data/LogIds.h"
#include "game/Data/PieceType.h"
#include "game/Data/PuzzlePlayData.h"
#include "game/Data/TutorialType.h"

#include <array>

namespace Orlep::Puzzle {

/// Everything the puzzle screen knows of one tool of the item bar. The tool is named by its piece type; the
/// stock, the save and the shop know it by the names in the other columns.
struct SupportItemKind {
    PieceType itemType;
    /// Its count in the player's stock.
    LogItemId stock;
    /// What the page offers for sale when the stock is empty.
    LogBundleId bundle;
    /// The lesson on the board that lends one.
    TutorialType lendingTutorial;
    /// Whether the player has unlocked it.
    bool (PuzzlePlayData::*enabled)() const;
};

/// In the order of SupportItemTypes.
inline constexpr std::array<SupportItemKind, SupportItemTypes.size()> SupportItemKinds = {{
    {PieceType::Hammer, LogItemId::ItemHammer, LogBundleId::BundleItemHammer, TutorialType::Hammer_Puzzle,
     &PuzzlePlayData::enableActiveHammer},
    {PieceType::Bow, LogItemId::ItemBowandarrow, LogBundleId::BundleItemBowandarrow, TutorialType::Arrow_Puzzle,
     &PuzzlePlayData::enableActiveArrow},
    {PieceType::Fireworks, LogItemId::ItemFireworks, LogBundleId::BundleItemFireworks, TutorialType::Fireworks_Puzzle,
     &PuzzlePlayData::enableActiveHanabi},
    {PieceType::Shuffle, LogItemId::ItemShuffle, LogBundleId::BundleItemShuffle, TutorialType::Shuffle_Puzzle,
     &PuzzlePlayData::enableActiveShuffle},
}};

static_assert(
    [] {
        for (std::size_t index = 0; index < SupportItemKinds.size(); ++index)
            if (SupportItemKinds[index].itemType != SupportItemTypes[index]) return false;
        return true;
    }(),
    "The rows go in the order of the item bar");

/// The row of a tool of the item bar, or null for any other kind.
constexpr const SupportItemKind* FindSupportItem(PieceType itemType) {
    for (const SupportItemKind& kind : SupportItemKinds)
        if (kind.itemType == itemType) return &kind;
    return nullptr;
}

/// The row of the tool that a lesson lends, or null when it lends none.
constexpr const SupportItemKind* SupportItemLentBy(TutorialType tutorial) {
    for (const SupportItemKind& kind : SupportItemKinds)
        if (kind.lendingTutorial == tutorial) return &kind;
    return nullptr;
}

} // namespace Orlep::Puzzle
