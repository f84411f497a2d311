#pragma once

#include "engine/Scene/Character.h"
#include "game/Screens/Common/Screens.h"

namespace Orlep::Puzzle {

/// The grandmother who watches the board. Anxiety keeps her from idling or dozing; only a reaction ends it.
class PuzzleGrandmaView final : public Component {
public:
    using Component::Component;

    void PlayIdle();
    void PlayIdleManyTurn();
    void PlayGetTarget();
    void PlayLessTurn();
    void PlayClear();
    void PlayFailed();
    /// She dozes off.
    void PlayLongThing();
    void PlayWakeUp();
    /// She stands still in her first idle pose while a dialog covers her, and idles again once it has gone.
    void Rest(bool isResting);

private:
    void OnEnable() override { PlayIdle(); }

    void Loop(std::string_view animation);
    void React(std::string_view animation);
    bool isAnxious() const;

    Character& m_Character = Bind<Character>();
};

} // namespace Orlep::Puzzle
