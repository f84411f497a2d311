#pragma once

#include "engine/Scene/Tween.h"

namespace Engine {

/// What lies behind a `Tween`. A run maps its eased progress to `apply`, or, in a sequence, to a time for the parts.
class TweenState {
public:
    using Apply = std::function<void(float progress)>;
    /// Reads the start values, and gives the function that shows a progress.
    using Begin = std::function<Apply()>;

    enum class Status { Running, Adopted, Completed, Killed };

    struct Part {
        float start = 0;
        std::shared_ptr<TweenState> tween;
    };

    Handle<Node> target;
    Begin begin;
    std::vector<Part> parts;
    float duration = 0;
    float delay = 0;
    Ease ease = Ease::OutQuad;
    int loops = 1;
    LoopMode loopMode = LoopMode::Restart;
    std::vector<CancellationToken> tokens;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;
    std::optional<TaskSource<>> outcome;
    Status status = Status::Running;

    bool isRunning() const;
    /// With the delay and all loops; of one loop for an endless tween.
    float length() const;
    void Advance(float seconds);
    void Complete();
    /// Lets go of everything, once the tween is over.
    void Release();

private:
    /// Shows the tween as it is at a time since it was made, and says whether that is its end.
    bool Seek(double time);
    void ShowRun(float progress);
    /// Puts the parts that begin after that time back to their starts.
    void Rewind(double time);
    void Finish();
    bool isWanted() const { return status != Status::Killed && target; }
    void SeekAsPart(double time);

    Apply m_Apply;
    double m_Elapsed = 0;
    double m_Run = 0;
    bool m_Begun = false;
    bool m_Shown = false;
    bool m_AtEnd = false;
};

/// Advances the tweens of a world, in the order in which they were made.
class TweenRunner {
public:
    void Add(std::shared_ptr<TweenState> tween) { m_Tweens.push_back(std::move(tween)); }
    void Advance(float seconds);
    void KillAll(const Node& target);
    /// Forgets the tweens that are over. Only now do those who wait for a killed one hear of it.
    void DropFinished();
    int count() const { return static_cast<int>(m_Tweens.size()); }

private:
    std::vector<std::shared_ptr<TweenState>> m_Tweens;
};

} // namespace Engine
