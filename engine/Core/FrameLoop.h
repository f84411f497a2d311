#pragma once

#include "engine/Core/Log.h"
#include "engine/Core/Task.h"

#include <cstdint>
#include <functional>
#include <utility>

namespace Engine {

/// Logs what a caught exception says. A cancellation says nothing.
void LogException(ILog& log, const std::exception_ptr& error);

/// Held while something that the player watches for an answer moves, so that frames do not slow down for rest: a turn,
/// a curtain, a text typing out, a capsule dropping. Dropping it, or putting an empty one in its place, lets go.
class FullRate {
public:
    FullRate() = default;

    explicit operator bool() const { return m_Hold != nullptr; }

private:
    friend class FrameLoop;
    explicit FullRate(std::shared_ptr<const bool> hold) : m_Hold(std::move(hold)) {}

    std::shared_ptr<const bool> m_Hold;
};

/// Game time, and the waits that end with its frames. It outlives every Owner.
class FrameLoop {
public:
    explicit FrameLoop(ILog& log) : m_Log(log) {}
    FrameLoop(const FrameLoop&) = delete;
    FrameLoop& operator=(const FrameLoop&) = delete;

    /// Begins a frame: time moves on, and the tasks whose waits are over resume in the order that they began to wait.
    void Advance(float deltaTime);

    /// Runs `action` at the start of the next frame.
    void Post(std::function<void()> action) { m_Posted.push_back(std::move(action)); }

    /// Runs `action`; an error in it is logged and goes no further.
    template <class Action>
    void Guard(Action&& action) {
        try {
            action();
        } catch (...) {
            LogException(m_Log, std::current_exception());
        }
    }

    /// Seconds since the previous frame, and since the first.
    float deltaTime() const { return m_DeltaTime; }
    double time() const { return m_Time; }
    std::int64_t frame() const { return m_Frame; }
    ILog& log() const { return m_Log; }

    /// Keeps frames at the full rate for as long as the result is held.
    [[nodiscard]] FullRate HoldFullRate() const { return FullRate(m_FullRate); }
    /// Whether anything holds the full rate.
    bool keepsFullRate() const { return m_FullRate.use_count() > 1; }

    int liveTasks() const { return m_LiveTasks; }
    /// Those made through Owner::Listen.
    int liveSubscriptions() const { return *m_LiveSubscriptions; }

private:
    friend class Owner;
    friend class Detail::Coroutine;

    struct Wait {
        std::weak_ptr<Detail::TaskState> task;
        std::function<bool()> isOver;
        CancellationToken token;
        CancellationToken lifetime;
    };

    Task<> AddWait(std::function<bool()> isOver, CancellationToken token, CancellationToken lifetime);
    static bool Settle(const Wait& wait);

    ILog& m_Log;
    float m_DeltaTime = 0;
    double m_Time = 0;
    std::int64_t m_Frame = 0;
    int m_LiveTasks = 0;
    std::shared_ptr<int> m_LiveSubscriptions = std::make_shared<int>(0);
    std::shared_ptr<const bool> m_FullRate = std::make_shared<const bool>();
    std::vector<Wait> m_Waits;
    std::vector<std::function<void()>> m_Posted;
};

} // namespace Engine
