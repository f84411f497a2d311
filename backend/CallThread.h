#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace Orlep::Backend {

/// The back end's own thread. It runs the calls one at a time, in the order that they were sent, so that a call that a
/// game sends after another finds the other's changes. Ending it runs the calls that are still queued first: they have
/// been sent, as they would have been to a hosted service, and only their answers go unheard.
class CallThread {
public:
    CallThread();
    CallThread(const CallThread&) = delete;
    CallThread& operator=(const CallThread&) = delete;
    ~CallThread();

    void Send(std::function<void()> call);

private:
    void Serve(const std::stop_token& stop);

    std::mutex m_Mutex;
    std::condition_variable_any m_Sent;
    std::deque<std::function<void()>> m_Queue;
    /// Last, so that it ends before what its calls use.
    std::jthread m_Thread;
};

} // namespace Orlep::Backend
