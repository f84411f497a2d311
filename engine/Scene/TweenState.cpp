/*
 * Turns elapsed seconds into what a tween shows, and decides when it ends. TweenRunner::Advance
 * passes the frame's seconds to the running tweens; Seek takes off the delay and finds the run and
 * the progress in it, and ShowRun eases that for the tween's own function and its parts. The parts
 * of a sequence get their time from SeekAsPart, not from the runner. Callbacks can change the
 * status midway, so it is checked again after them.
 */
#include "engine/Scene/TweenState.h"

#include "engine/Scene/World.h"

#include <algorithm>

namespace Engine {

namespace {

/// Frame times add up with rounding errors; a tween of 0.1 s must still end on the sixth frame.
constexpr double TimeTolerance = 1e-5;

} // namespace

bool TweenState::isRunning() const {
    return status == Status::Running && target && std::ranges::none_of(tokens, &CancellationToken::isCancelled);
}

float TweenState::length() const {
    return delay + duration * static_cast<float>(std::max(loops, 1));
}

void TweenState::Advance(float seconds) {
    m_Elapsed += seconds;
    // A callback inside Seek may kill or complete this tween; without the second check its
    // completion could run after a kill, or twice.
    if (Seek(m_Elapsed) && isRunning()) Finish();
}

void TweenState::Complete() {
    if (!isRunning()) return;
    loops = std::max(loops, 1);
    Seek(length());
    if (isRunning()) Finish();
}

void TweenState::Finish() {
    // Set before the completion runs, so that a call to Complete() from inside it returns at once.
    status = Status::Completed;
    if (onComplete) target->world().Guard(*target, onComplete);
    if (outcome) outcome->SetResult();
}

bool TweenState::Seek(double time) {
    time -= delay;
    if (time < -TimeTolerance) return false;
    if (!std::exchange(m_Begun, true) && begin) m_Apply = begin();

    const bool endless = loops == Tween::Forever;
    const bool ended = !endless && time + TimeTolerance >= static_cast<double>(duration) * loops;
    // Without a length there is nothing to count, and it rests at its end.
    double run = ended ? loops - 1 : 0;
    float progress = 1;
    // A duration of 0.5 at time 1.2 gives run 2 and progress 0.4. Mirrored, time 0.7 is run 1 at
    // 0.4 and shows 0.6.
    if (!ended && duration > 0) {
        run = std::floor(std::max(time, 0.0) / duration);
        progress = static_cast<float>(time / duration - run);
    }

    const auto along = [this](double index, float part) {
        return loopMode == LoopMode::Mirror && std::fmod(index, 2) == 1 ? 1 - part : part;
    };
    // On entering a new run, a sequence first shows the end of the last one, so that parts which a
    // long frame skipped still finish. A restart then puts them back; a mirrored run goes on from
    // that end.
    if (const double last = std::exchange(m_Run, run); last != run && !parts.empty()) {
        ShowRun(along(last, 1));
        if (loopMode == LoopMode::Restart) Rewind(-1);
    }
    ShowRun(along(run, progress));
    if (onUpdate && isWanted()) onUpdate();
    return ended;
}

void TweenState::ShowRun(float progress) {
    const float eased = Evaluate(ease, progress);
    if (m_Apply && isWanted()) m_Apply(eased);
    const double time = static_cast<double>(eased) * duration;
    Rewind(time);
    // By index, since a callback may append.
    for (std::size_t index = 0; index < parts.size() && isWanted(); ++index) {
        const Part part = parts[index];
        part.tween->SeekAsPart(time - part.start);
    }
}

void TweenState::Rewind(double time) {
    // Last part first: if one moves 0 to 100 and the next 100 to 200, the value goes back to 100
    // and then to 0. The other order would leave it at 100.
    for (auto part = parts.rbegin(); part != parts.rend(); ++part) {
        TweenState& tween = *part->tween;
        if (!tween.m_Shown || time - part->start >= tween.delay - TimeTolerance) continue;
        tween.m_Shown = tween.m_AtEnd = false;
        tween.m_Run = 0;
        tween.Rewind(-1);
        if (tween.m_Apply && tween.isWanted()) tween.m_Apply(0);
    }
}

void TweenState::SeekAsPart(double time) {
    // Until Rewind clears m_AtEnd, a part that has ended neither repeats its completion nor
    // overwrites what later parts show.
    if (!isWanted() || time < delay - TimeTolerance || (m_AtEnd && time + TimeTolerance >= length())) return;
    m_Shown = true;
    m_AtEnd = Seek(time);
    if (m_AtEnd && onComplete && isWanted()) onComplete();
}

void TweenRunner::Advance(float seconds) {
    // Those made meanwhile begin with the next frame.
    for (std::size_t index = 0, count = m_Tweens.size(); index < count && index < m_Tweens.size(); ++index) {
        const std::shared_ptr<TweenState> tween = m_Tweens[index];
        if (!tween->isRunning()) continue;
        bool succeeded = false;
        tween->target->world().Guard(*tween->target, [&] {
            tween->Advance(seconds);
            succeeded = true;
        });
        // Guard has caught an error, so the tween is killed instead of failing again in the next
        // frame.
        if (!succeeded) tween->status = TweenState::Status::Killed;
    }
    DropFinished();
}

void TweenRunner::KillAll(const Node& target) {
    for (const auto& tween : m_Tweens)
        if (tween->isRunning() && tween->target.get() == &target) tween->status = TweenState::Status::Killed;
}

void TweenRunner::DropFinished() {
    std::vector<std::shared_ptr<TweenState>> over;
    std::erase_if(m_Tweens, [&](const auto& tween) {
        if (tween->isRunning()) return false;
        over.push_back(tween);
        return true;
    });
    // Adopted tweens only leave the list; the sequence that holds them releases them.
    for (const auto& tween : over)
        if (tween->status != TweenState::Status::Adopted) tween->Release();
}

void TweenState::Release() {
    if (status == Status::Running) status = Status::Killed;
    // A callback may hold a handle to its own tween.
    onUpdate = onComplete = nullptr;
    for (const Part& part : std::exchange(parts, {})) part.tween->Release();
    if (outcome) outcome->Cancel();
}

} // namespace Engine
