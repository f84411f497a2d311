#pragma once

#include "game/Screens/Common/Views.h"

namespace Orlep {

/// The pre-roll: one of two characters warns that an advertisement is coming.
class InterstitialView final : public ViewBase {
public:
    struct Deps {
        Random& random;
    };
    InterstitialView(Node& node, Deps deps) : ViewBase(node), m_Random(deps.random) {}

    /// The character has finished.
    Stream<> onPlay() { return m_OnPlay; }
    Task<> Open() override;

private:
    Task<> Perform(std::string_view state);

    Random& m_Random;
    Subject<> m_OnPlay;
    Animator& m_Animator = Bind<Animator>("Cast");
    TextBase& m_Message = Bind<TextBase>("Message");
};

} // namespace Orlep
