/*
 * Configures and combines tweens through handles that share one state, so a setting made through
 * one copy holds for all. On an empty handle the calls do nothing, which lets a chain run on
 * without checks.
 */
#include "engine/Scene/Tween.h"

#include "engine/Scene/TweenState.h"

namespace Engine {

Tween Tween::SetEase(Ease ease) const {
    if (m_State) m_State->ease = ease;
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    if (m_State) m_State->delay = std::isfinite(seconds) ? std::max(seconds, 0.f) : 0;
    return *this;
}

Tween Tween::SetLoops(int count, LoopMode mode) const {
    if (!m_State) return *this;
    // Any negative count means forever, and 0 is raised to 1.
    m_State->loops = count < 0 ? Forever : std::max(count, 1);
    m_State->loopMode = mode;
    return *this;
}

Tween Tween::SetToken(CancellationToken token) const {
    if (m_State) m_State->tokens.push_back(std::move(token));
    return *this;
}

Tween Tween::OnUpdate(std::function<void()> action) const {
    if (m_State) m_State->onUpdate = std::move(action);
    return *this;
}

Tween Tween::OnComplete(std::function<void()> action) const {
    if (m_State) m_State->onComplete = std::move(action);
    return *this;
}

Tween Tween::Append(const Tween& part) const {
    return Insert(m_State ? m_State->duration : 0, part);
}

Tween Tween::Join(const Tween& part) const {
    // Starts together with the part added last, or at 0 if there is none.
    return Insert(m_State && !m_State->parts.empty() ? m_State->parts.back().start : 0, part);
}

Tween Tween::Insert(float atSeconds, const Tween& part) const {
    if (!m_State || !part.m_State) return *this;
    part.m_State->status = TweenState::Status::Adopted;
    // An endless part would leave the whole without a length, so it plays once.
    part.m_State->loops = std::max(part.m_State->loops, 1);
    m_State->parts.push_back({atSeconds, part.m_State});
    // A part of length 3 inserted at 1 extends a duration of 2 to 4.
    m_State->duration = std::max(m_State->duration, atSeconds + part.m_State->length());
    return *this;
}

Tween Tween::AppendInterval(float seconds) const {
    // Adds no part, so a Join after it still starts with the last part, not after the gap.
    if (m_State) m_State->duration += seconds;
    return *this;
}

Tween Tween::AppendCallback(std::function<void()> action) const {
    if (!m_State || !m_State->target) return *this;
    // The callback is the completion of a delay of zero length, placed at the present end.
    return Append(Tweens::Delay(*m_State->target, 0, std::move(action)));
}

bool Tween::playing() const {
    return m_State && m_State->isRunning();
}

void Tween::Kill() const {
    if (m_State && m_State->status != TweenState::Status::Completed) m_State->status = TweenState::Status::Killed;
}

void Tween::Complete() const {
    // The completion may assign to this very handle.
    if (const std::shared_ptr<TweenState> state = m_State) state->Complete();
}

Task<> Tween::Wait(CancellationToken token) const {
    if (!m_State || m_State->status == TweenState::Status::Completed) return {};
    // The token joins the tween's own, so it is tied to the tween and not just to this wait.
    SetToken(std::move(token));
    if (!m_State->outcome) m_State->outcome.emplace();
    // A tween that has already stopped will not finish, so its waiters are cancelled rather than
    // left hanging.
    if (!m_State->isRunning()) m_State->outcome->Cancel();
    return m_State->outcome->task();
}

} // namespace Engine
