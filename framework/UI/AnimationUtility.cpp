/*
 * Plays animator states and turns their progress into tasks. The AnimationAsync overloads and
 * AnimationListAsync lead to PlayToEnd, which starts the state and polls CheckEndAnimation.
 * WaitAnimationAsync starts nothing and only watches the current state.
 */
#include "framework/UI/AnimationUtility.h"

#include "engine/Scene/World.h"

#include <algorithm>

namespace Corvane::AnimationUtility {
namespace {

// The world's root owns these waits, so that they finish when their animator is destroyed.
Task<> PlayToEnd(Node& root, Handle<Animator> animator, std::string state, int layer, std::function<void()> callback,
                 CancellationToken token) {
    animator->Play(state, layer);
    co_await root.NextFrame(token);
    // The animator may have been destroyed during that frame. The wait then ends without the
    // callback, whereas an animator lost later counts as finished and the callback still runs.
    if (!animator) co_return;
    // A state started inside a frame has been advanced once already in that frame. Starting it again takes that
    // frame back, so that the state plays its whole length wherever it was started.
    animator->Play(state, layer);
    co_await root.NextFrame(token);
    co_await root.WaitUntil([&] { return CheckEndAnimation(animator, layer); }, token);
    if (callback) callback();
}

Task<> ThenCall(Node&, Task<> task, std::function<void()> callback) {
    co_await task;
    callback();
}

} // namespace

bool CheckEndAnimation(const Handle<Animator>& animator, int layerIndex) {
    // The order matters: the handle is tested before it is used. A hidden animator counts as
    // ended, so nobody waits on a state that cannot be seen. A normalized time of 1 is one full
    // run.
    return !animator || !animator->node().activeInHierarchy() || animator->normalizedTime(layerIndex) >= 1;
}

bool CheckPlayingAnimationName(const Animator& animator, std::string_view checkName) {
    return animator.IsInState(checkName);
}

Task<> AnimationAsync(Handle<Animator> animator, std::string_view animationName, int layer,
                      std::function<void()> callback, CancellationToken token) {
    if (!animator) return {};
    // The name is copied into a string because the coroutine still needs it after the caller's
    // view may be gone.
    return PlayToEnd(animator->world().root(), animator, std::string(animationName), layer, std::move(callback),
                     std::move(token));
}

Task<> AnimationAsync(Handle<Animator> animator, std::string_view animationName, std::function<void()> callback,
                      CancellationToken token) {
    return AnimationAsync(std::move(animator), animationName, 0, std::move(callback), std::move(token));
}

Task<> AnimationListAsync(const std::vector<Handle<Animator>>& animators, std::string_view animationName, int layer,
                          std::function<void()> callback) {
    std::vector<Task<>> playing;
    // Stays null if no animator is alive. The callback then runs at once, before the function
    // returns; otherwise it runs once, after all the animations, not once for each.
    Node* root = nullptr;
    for (const auto& animator : animators) {
        if (!animator) continue;
        root = &animator->world().root();
        playing.push_back(AnimationAsync(animator, animationName, layer));
    }
    const Task<> all = WhenAll(std::move(playing));
    if (callback && root) return ThenCall(*root, all, std::move(callback));
    if (callback) callback();
    return all;
}

Task<> WaitAnimationAsync(Animator& animator, std::string stateName, CancellationToken token, int layer) {
    const auto isInState = [&] { return animator.IsInState(stateName, layer); };
    // Entering is awaited first, since waiting only for the state to end would finish at once if
    // it had not begun. A state that is already playing passes this step directly.
    co_await animator.WaitUntil(isInState, token);
    co_await animator.WaitWhile(isInState, token);
}

} // namespace Corvane::AnimationUtility
