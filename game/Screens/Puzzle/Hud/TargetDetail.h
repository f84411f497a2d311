#pragma once

#include "game/Data/StageTarget.h"
#include "game/Screens/Common/Views.h"
#include "game/Screens/Puzzle/Hud/IconPop.h"

namespace Orlep::Puzzle {

/// The icon of one target, with how many are left, or a tick when none is.
class TargetDetail final : public Component {
public:
    using Component::Component;

    void Set(const StageTarget& target);
    /// Counts one down, unless it shows 0 already.
    void SubCount();
    int GetCount() const { return m_Count; }
    PieceType pieceType() const { return m_PieceType; }

private:
    static constexpr float PopScale = 1.5f;

    void ShowCount(int count);

    Image& m_Icon = Bind<Image>("Icon");
    TextBase& m_CountText = Bind<TextBase>("Count");
    Node& m_ClearMark = BindNode("ClearMark");
    IconPop m_Pop{m_Icon.node(), PopScale};
    PieceType m_PieceType = PieceType::None;
    int m_Count = 0;
};

} // namespace Orlep::Puzzle
