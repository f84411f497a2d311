/*
 * Passes calls from their senders to one worker thread through a queue under a mutex; a condition
 * variable wakes the worker for a new call or a stop.
 */
#include "backend/CallThread.h"

namespace Orlep::Backend {

CallThread::CallThread() : m_Thread([this](const std::stop_token& stop) { Serve(stop); }) {}

CallThread::~CallThread() {
    m_Thread.request_stop();
    m_Thread.join();
}

void CallThread::Send(std::function<void()> call) {
    {
        const std::scoped_lock lock(m_Mutex);
        m_Queue.push_back(std::move(call));
    }
    m_Sent.notify_one();
}

void CallThread::Serve(const std::stop_token& stop) {
    std::unique_lock lock(m_Mutex);
    while (true) {
        // A stop ends the wait, but never leaves a call behind.
        m_Sent.wait(lock, stop, [this] { return !m_Queue.empty(); });
        // Without a stop, the wait returns only once a call is queued, so an empty queue here
        // means a stop with nothing left to run.
        if (m_Queue.empty()) return;
        std::function<void()> call = std::move(m_Queue.front());
        m_Queue.pop_front();
        // Unlocked while the call runs, so that senders need not wait for it and the call can
        // itself send another without a deadlock.
        lock.unlock();
        call();
        lock.lock();
    }
}

} // namespace Orlep::Backend
