/*
 * Keeps an icon for each used target among the first four of a list. CreateTarget builds the
 * icons, places them and fills them in. Updates for a single kind find its icon by piece type, and
 * do nothing if there is none or the window is hidden.
 */
#include "game/Screens/Puzzle/Hud/PuzzleUITargetView.h"

namespace Orlep::Puzzle {

namespace {

constexpr std::size_t MaxIcons = 4;

} // namespace

void PuzzleUITargetView::CreateTarget(std::span<const StageTarget> targets) {
    SetActive(true);
    m_Area.DestroyChildren();
    // These pointers lead to children of the area, so they are dropped together with them.
    m_Icons.clear();
    // The limit counts unused targets too: of six targets with the second unused, three get an
    // icon.
    for (const StageTarget& target : targets.first(std::min(targets.size(), MaxIcons)))
        if (target.IsUsed()) m_Icons.push_back(&m_Template.Instantiate(m_Area).Add<TargetDetail>());
    LayOutIcons();
    SetTarget(targets);
}

/// In rows of two, at the edges of the area; one that has no partner stands in the middle.
void PuzzleUITargetView::LayOutIcons() {
    const std::size_t count = m_Icons.size();
    if (count == 0) return;
    // Row count - 1 is the arrangement for that many icons. Three icons use row 2, which must hold
    // a scale and two heights.
    const LayoutElement& arrangement = m_TargetYList.rows().at(count - 1);
    const auto rowY = arrangement.Require<std::vector<float>>("y");
    for (std::size_t index = 0; index < count; ++index) {
        Node& icon = m_Icons[index]->node();
        icon.SetScale(arrangement.Require<float>("scale"));
        // In an area 200 wide, an icon of 80 at scale 0.5 takes 40, so the edges are at -80 and
        // 80.
        const float edge = (m_Area.size().x - icon.size().x * icon.scale().x) / 2;
        const bool isLeft = index % 2 == 0;
        const bool isAlone = isLeft && index + 1 == count;
        const float side = isLeft ? -edge : edge;
        icon.SetPosition({isAlone ? 0 : side, rowY.at(index / 2)});
    }
}

// Icons are filled in list order, not by kind, so the used targets must come in the order given to
// CreateTarget.
void PuzzleUITargetView::SetTarget(std::span<const StageTarget> targets) {
    auto icon = m_Icons.begin();
    for (const StageTarget& target : targets)
        if (target.IsUsed() && icon != m_Icons.end()) (*icon++)->Set(target);
}

void PuzzleUITargetView::SetTarget(const StageTarget& target, int yetToLand) {
    // A count of 3 with two pieces yet to land shows 5.
    if (TargetDetail* icon = Find(target.pieceType)) icon->Set({target.pieceType, target.count + yetToLand});
}

void PuzzleUITargetView::SubTargetCount(PieceType type) {
    if (TargetDetail* icon = Find(type)) icon->SubCount();
}

int PuzzleUITargetView::GetTargetCount(PieceType type) const {
    const TargetDetail* icon = Find(type);
    return icon ? icon->GetCount() : 0;
}

std::optional<Vec2> PuzzleUITargetView::GetTargetPosition(PieceType type) const {
    const TargetDetail* icon = Find(type);
    return icon ? std::optional(icon->node().worldPosition()) : std::nullopt;
}

TargetDetail* PuzzleUITargetView::Find(PieceType type) const {
    // On a bonus stage the hidden window still holds the icons of the stage before.
    if (!node().activeSelf()) return nullptr;
    const auto found = std::ranges::find(m_Icons, type, &TargetDetail::pieceType);
    return found == m_Icons.end() ? nullptr : *found;
}

} // namespace Orlep::Puzzle
