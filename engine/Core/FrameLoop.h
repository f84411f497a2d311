#pragma once

#include "engine/Core/Log.h"
#include "engine/Core/Task.h"

#include <cstdint>
#include <functional>
#include <utility>

namespace Engine {

/// Logs what a caught exception says. A cancellation says nothing.
void LogException(ILog& log, const std::exception_ptr& error);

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

    /// Something that the player watches for an answer moves in this frame, so frames must not slow down for rest.
    void KeepFullRate() { m_KeepsFullRate = true; }
    /// Whether something asked for the full rate since the last call.
    bool TakeFullRate() { return std::exchange(m_KeepsFullRate, false); }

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
    bool m_KeepsFullRate = false;
    std::shared_ptr<int> m_LiveSubscriptions = std::make_shared<int>(0);
    std::vector<Wait> m_Waits;
    std::vector<std::function<void()>> m_Posted;
};

} // namespace Engine
