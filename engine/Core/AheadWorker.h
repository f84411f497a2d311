#pragma once

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <thread>

namespace Engine {

/// Makes results ahead on a thread of its own, one key at a time in the order asked, so that the owner's thread later
/// finds them ready. The owner's lock guards the keys as well as the owner's results: `make` runs without it, so that
/// neither thread holds the other up, and `keep` runs with it, in the moment that its key stops being in hand. The
/// thread starts with the first key.
///
/// All but the constructor, the destructor and Stop are called with the owner's lock held. Make this the owner's last
/// member, so that it ends first: it drops the keys that wait, and waits for the one in hand to be kept.
template <class Result>
class AheadWorker {
public:
    using Lock = std::unique_lock<std::mutex>;
    /// Gives nothing for a key whose result cannot be made ahead. It must not throw.
    using Make = std::function<std::optional<Result>(const std::string& key)>;
    using Keep = std::function<void(const std::string& key, Result result)>;

    AheadWorker(std::mutex& guard, Make make, Keep keep)
        : m_Guard(guard), m_Make(std::move(make)), m_Keep(std::move(keep)) {}
    ~AheadWorker() { Stop(); }
    AheadWorker(const AheadWorker&) = delete;
    AheadWorker& operator=(const AheadWorker&) = delete;

    /// Queues the key, unless it waits or is in hand already, or the worker has stopped.
    void Ask(std::string_view key);
    /// Takes the key off the queue and waits while it is in hand, so that its result is kept or is the caller's to
    /// make.
    void Withdraw(std::string_view key, Lock& lock);
    /// Drops the keys that wait and waits for the one in hand.
    void Settle(Lock& lock);
    /// Drops the keys that wait and refuses more; the thread ends once the one in hand is kept. It does not wait.
    void Stop();

private:
    void Run(const std::stop_token& stop);

    std::mutex& m_Guard;
    Make m_Make;
    Keep m_Keep;
    std::condition_variable_any m_Changed;
    std::deque<std::string> m_Waiting;
    std::optional<std::string> m_InHand;
    bool m_Stopped = false;
    /// Last, so that it ends first.
    std::jthread m_Thread;
};

template <class Result>
void AheadWorker<Result>::Ask(std::string_view key) {
    if (m_Stopped || m_InHand == key || std::ranges::find(m_Waiting, key) != m_Waiting.end()) return;
    m_Waiting.emplace_back(key);
    if (!m_Thread.joinable()) m_Thread = std::jthread([this](const std::stop_token& stop) { Run(stop); });
    m_Changed.notify_all();
}

template <class Result>
void AheadWorker<Result>::Withdraw(std::string_view key, Lock& lock) {
    std::erase(m_Waiting, key);
    m_Changed.wait(lock, [&] { return m_InHand != key; });
}

template <class Result>
void AheadWorker<Result>::Settle(Lock& lock) {
    m_Waiting.clear();
    m_Changed.wait(lock, [this] { return !m_InHand; });
}

template <class Result>
void AheadWorker<Result>::Stop() {
    {
        const std::scoped_lock lock(m_Guard);
        m_Waiting.clear();
        m_Stopped = true;
    }
    m_Thread.request_stop();
}

template <class Result>
void AheadWorker<Result>::Run(const std::stop_token& stop) {
    Lock lock(m_Guard);
    while (m_Changed.wait(lock, stop, [this] { return !m_Waiting.empty(); })) {
        m_InHand = std::move(m_Waiting.front());
        m_Waiting.pop_front();
        lock.unlock();
        std::optional<Result> result = m_Make(*m_InHand);
        lock.lock();
        if (result) m_Keep(*m_InHand, std::move(*result));
        m_InHand.reset();
        m_Changed.notify_all();
    }
}

} // namespace Engine
