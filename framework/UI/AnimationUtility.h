#pragma once

#include "engine/Scene/Animator.h"
#include "framework/Common/Corvane.h"

/// Animation states as things to wait for. An animator that is missing, destroyed or hidden counts as finished.
namespace Corvane::AnimationUtility {

bool CheckEndAnimation(const Handle<Animator>& animator, int layerIndex = 0);
bool CheckPlayingAnimationName(const Animator& animator, std::string_view checkName);

/// Plays a state from its beginning, and from its beginning again a frame later, and waits, for at least two frames,
/// until it has run to its end once.
Task<> AnimationAsync(Handle<Animator> animator, std::string_view animationName, int layer,
                      std::function<void()> callback = {}, CancellationToken token = {});
Task<> AnimationAsync(Handle<Animator> animator, std::string_view animationName, std::function<void()> callback = {},
                      CancellationToken token = {});

/// Plays one state on all of them at once.
Task<> AnimationListAsync(const std::vector<Handle<Animator>>& animators, std::string_view animationName, int layer = 0,
                          std::function<void()> callback = {});

/// Plays nothing: waits until the state has been entered and left again. Cancelled if the animator is destroyed.
Task<> WaitAnimationAsync(Animator& animator, std::string stateName, CancellationToken token = {}, int layer = 0);

} // namespace Corvane::AnimationUtility
