#include "engine/Core/AheadWorker.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using Lock = AheadWorker<std::string>::Lock;

/// A worker that makes "KEY!" from each key but "faulty", and whose work on one key can be held until released.
class AheadWorkerTest : public testing::Test {
protected:
    void Ask(std::initializer_list<const char*> keys) {
        const Lock lock(guard);
        for (const char* key : keys) worker->Ask(key);
    }

    void Hold(std::string key) {
        const std::scoped_lock lock(m_Records);
        m_Held = std::move(key);
    }

    void Release() {
        const std::scoped_lock lock(m_Records);
        m_Held.reset();
        m_Changed.notify_all();
    }

    void AwaitStart(const std::string& key) {
        std::unique_lock lock(m_Records);
        m_Changed.wait(lock, [&] { return std::ranges::find(m_Made, key) != m_Made.end(); });
    }

    void AwaitKept(std::size_t count) {
        Lock lock(guard);
        m_KeptChanged.wait(lock, [&] { return kept.size() >= count; });
    }

    /// With `key` in hand and "b" and "c" waiting, calls `wait` with the lock held, and releases `key` only once the
    /// lock is free again, so that `wait` must wait for it to see it done. Given `wake`, the releasing thread first
    /// asks for it, which wakes whatever waits, and releases `key` a little later: `wait` must sleep on through that.
    void AwaitInHand(const std::string& key, const char* wake, const std::function<void(Lock& lock)>& wait) {
        Hold(key);
        Ask({key.c_str(), "b", "c"});
        AwaitStart(key);
        const std::jthread release([this, wake] {
            while (!IsAwaited()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            if (wake) {
                Ask({wake});
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
            Release();
        });
        Lock lock(guard);
        awaited = true;
        wait(lock);
    }

    bool IsAwaited() {
        const Lock lock(guard);
        return awaited;
    }

    std::vector<std::string> made() {
        const std::scoped_lock lock(m_Records);
        return m_Made;
    }

    std::optional<std::string> Make(const std::string& key) {
        std::unique_lock lock(m_Records);
        m_Made.push_back(key);
        m_Changed.notify_all();
        m_Changed.wait(lock, [&] { return m_Held != key; });
        if (key == "faulty") return std::nullopt;
        return key + "!";
    }

    /// The owner's lock, which also guards `kept` and `awaited`.
    std::mutex guard;
    std::vector<std::string> kept;
    bool awaited = false;

    std::mutex m_Records;
    std::condition_variable m_Changed;
    std::condition_variable m_KeptChanged;
    std::vector<std::string> m_Made;
    std::optional<std::string> m_Held;

    /// Last, so that it ends first.
    std::unique_ptr<AheadWorker<std::string>> worker = std::make_unique<AheadWorker<std::string>>(
        guard, [this](const std::string& key) { return Make(key); },
        [this](const std::string&, std::string result) {
            kept.push_back(std::move(result));
            m_KeptChanged.notify_all();
        });
};

// A key asked for again while it waits or is in hand is made once, and one that cannot be made is not kept.
TEST_F(AheadWorkerTest, MakesTheKeysOneByOneInTheOrderAskedAndEachOnce) {
    Hold("a");
    Ask({"a", "b", "faulty", "b", "c"});
    AwaitStart("a");
    Ask({"a", "c", "d"});
    Release();
    AwaitKept(4);
    EXPECT_THAT(made(), ElementsAre("a", "b", "faulty", "c", "d"));
    EXPECT_THAT(kept, ElementsAre("a!", "b!", "c!", "d!"));
}

// What the owner's thread may wait on: a key that waits is dropped at once, and the one in hand is waited for until it
// is kept, though another key asked meanwhile wakes the owner. The keys that wait after it are still made.
TEST_F(AheadWorkerTest, WithdrawingAKeyDropsItOrWaitsForItInHand) {
    AwaitInHand("a", "d", [&](Lock& lock) {
        worker->Withdraw("b", lock);
        worker->Withdraw("a", lock);
        ASSERT_THAT(kept, Not(IsEmpty()));
        EXPECT_EQ(kept.front(), "a!");
    });
    AwaitKept(3);
    EXPECT_THAT(made(), ElementsAre("a", "c", "d"));
}

// Nothing is kept of it, but the owner is told when it is done all the same.
TEST_F(AheadWorkerTest, AKeyInHandThatCannotBeMadeIsWaitedForUntilItIsDone) {
    AwaitInHand("faulty", nullptr, [&](Lock& lock) {
        for (const char* key : {"b", "c", "faulty"}) worker->Withdraw(key, lock);
    });
    EXPECT_THAT(made(), ElementsAre("faulty"));
    EXPECT_THAT(kept, IsEmpty());
}

TEST_F(AheadWorkerTest, SettlingDropsTheKeysThatWaitAndWaitsForTheOneInHand) {
    AwaitInHand("a", nullptr, [&](Lock& lock) {
        worker->Settle(lock);
        EXPECT_THAT(kept, ElementsAre("a!"));
    });
    Ask({"d"});
    AwaitKept(2);
    EXPECT_THAT(made(), ElementsAre("a", "d"));
}

// So the worker ends with its owner, which destroys it: what it makes is kept first, and nothing is begun after it.
TEST_F(AheadWorkerTest, AStopWhileOneIsInHandKeepsItAndBeginsNoMore) {
    Hold("a");
    Ask({"a", "b"});
    AwaitStart("a");
    worker->Stop();
    Ask({"c"});
    Release();
    AwaitKept(1);
    {
        Lock lock(guard);
        for (const char* key : {"b", "c"}) worker->Withdraw(key, lock);
    }
    EXPECT_THAT(made(), ElementsAre("a"));
    EXPECT_THAT(kept, ElementsAre("a!"));
}

// The one in hand still uses the worker's members and the owner's, so its thread ends before they go. The pause before
// the release only gives a destruction that would not wait the time to show it.
TEST_F(AheadWorkerTest, ItsDestructionWaitsForTheOneInHandAndKeepsIt) {
    Hold("a");
    Ask({"a"});
    AwaitStart("a");
    std::atomic<bool> ending = false;
    std::jthread end([&] {
        ending = true;
        worker.reset();
    });
    while (!ending) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    Release();
    end.join();
    EXPECT_THAT(kept, ElementsAre("a!"));
}

} // namespace
} // namespace Engine
