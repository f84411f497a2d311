#pragma once

#include "game/Screens/Common/Views.h"
#include "game/Screens/Puzzle/Hud/IconPop.h"

namespace Orlep::Puzzle {

/// The coins won in a stage. It stands in for the targets on a bonus stage and during the clear show.
class BonusCoinView final : public Component {
public:
    using Component::Component;

    void Init() { m_Last = false; }
    void Set(int count);
    /// Shows the final total. Coins that land later change nothing, until the next Init.
    void SetLast(int count);
    void Add(int count);
    Vec2 GetCoinPosition() const { return m_Coin.worldPosition(); }

private:
    static constexpr float PopScale = 1.2f;

    TextBase& m_Text = Bind<TextBase>("CoinCount");
    Node& m_Coin = BindNode("Coin");
    IconPop m_Pop{m_Coin, PopScale};
    int m_Count = 0;
    bool m_Last = false;
};

} // namespace Orlep::Puzzle
