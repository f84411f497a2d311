#pragma once

#include "game/Screens/Puzzle/Hud/TargetDetail.h"

#include <optional>
#include <span>

namespace Orlep::Puzzle {

/// The HUD's window of up to four targets. A kind that it does not show is passed over, and hidden it shows none.
class PuzzleUITargetView final : public Component {
public:
    using Component::Component;

    /// Shows the window, with new icons.
    void CreateTarget(std::span<const StageTarget> targets);
    void SetTarget(std::span<const StageTarget> targets);
    /// `yetToLand` pieces are gone from the target's count already, and will each count the icon down on landing.
    void SetTarget(const StageTarget& target, int yetToLand = 0);
    void SubTargetCount(PieceType type);

    int GetTargetCount(PieceType type) const;
    /// In the world.
    std::optional<Vec2> GetTargetPosition(PieceType type) const;
    Vec2 GetWindowPosition() const { return node().worldPosition(); }

private:
    void LayOutIcons();
    TargetDetail* Find(PieceType type) const;

    Node& m_Template = BindNode("IconTemplate");
    Node& m_Area = BindNode("Icons");
    Node& m_TargetYList = BindNode("TargetYList");
    std::vector<TargetDetail*> m_Icons;
};

} // namespace Orlep::Puzzle
