#pragma once

#include "engine/Scene/Character.h"
#include "game/Screens/Common/Screens.h"

namespace Orlep::Puzzle {

class PieceComponentBase;
class PuzzleAudioController;

/// The grandmother hands out the items of a win streak. Hidden except while she does.
class BonusItemAnimationView final : public Component {
public:
    using Views = std::vector<PieceComponentBase*>;

    struct Deps {
        PuzzleAudioController& audio;
    };
    BonusItemAnimationView(Node& node, Deps deps);

    /// Throws each item onto the piece that it replaces, and erases that. `offset` is the board's origin.
    Task<> PlayAsync(Views addItemList, Views targetPieceList, Handle<Node> offset);

private:
    void HoldOut(const Views& items);

    Deps m_Deps;
    Character& m_Character = Bind<Character>("BonusGrandma");
};

} // namespace Orlep::Puzzle
