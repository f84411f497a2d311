/*
 * Shows the shuffle banner for the length of its animation: the node starts hidden, PlayAsync
 * activates it, awaits the animation and hides it again. The sound handler added in the
 * constructor plays the sounds that the animation's events name.
 */
#include "game/Screens/Puzzle/Effects/ShuffleAnimation.h"

#include "engine/Core/Log.h"
#include "framework/UI/AnimationUtility.h"
#include "game/Screens/Puzzle/Effects/PuzzleSEHandler.h"

namespace Orlep::Puzzle {

ShuffleAnimation::ShuffleAnimation(Node& node, Deps deps) : Component(node) {
    node.Add<ShuffleEffect>(deps.audio);
    SetActive(false);
}

Task<> ShuffleAnimation::PlayAsync() {
    loop().log().Info("ShuffleAnimation Start");
    SetActive(true);
    co_await AnimationUtility::AnimationAsync(m_Animator, "ItemShuffleAction");
    SetActive(false);
    loop().log().Info("ShuffleAnimation End");
}

} // namespace Orlep::Puzzle
