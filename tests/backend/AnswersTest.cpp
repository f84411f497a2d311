/*
 * Checks a back end that answers when it is ready: calls run off the game's thread, and their
 * answers arrive during later frames. A gate in the fake file system holds each call at AwaitFence
 * until Open, so a test can look at the game while a call is pending. Callbacks complete a task,
 * and Await runs frames until that task is done. Each test has to open the gate before the fixture
 * goes, because a back end that ends first makes the calls it was sent.
 */
#include "tests/backend/BackendFixture.h"

#include <gmock/gmock.h>

#include <condition_variable>
#include <mutex>
#include <thread>

namespace Orlep::Backend {
namespace {

using namespace std::chrono_literals;
using Engine::BackendReply;
using Engine::UserDataWritten;

/// The back end's view of the data folder, where the game's changes reach the disk only once they are let through.
class GatedFiles final : public Engine::MemoryFileSystem {
public:
    Ticket Fence() const override { return ticket; }

    // Runs on the back end's thread and blocks there until the gate opens. The predicate is
    // checked before sleeping, so an Open that comes first is not missed, and the gate does not
    // close again: later calls pass at once.
    bool AwaitFence(Ticket awaited) const override {
        std::unique_lock lock(m_Mutex);
        m_Opened.wait(lock, [this] { return m_IsOpen; });
        awaitedTickets.push_back(awaited);
        return reachDisk;
    }

    void Open() {
        {
            const std::scoped_lock lock(m_Mutex);
            m_IsOpen = true;
        }
        m_Opened.notify_all();
    }

    /// Set only while no call is on its way.
    Ticket ticket = 1;
    bool reachDisk = true;
    mutable std::vector<Ticket> awaitedTickets;

private:
    mutable std::mutex m_Mutex;
    mutable std::condition_variable m_Opened;
    bool m_IsOpen = false;
};

/// A game in a window, whose frames go on while the back end works.
struct AnswersTest : BackendTest {
    // Declared before the back end that uses it, and so destroyed after it, when the last calls
    // have gone through the gate.
    GatedFiles gatedFiles;
    std::optional<EmbeddedBackend> windowed;
    std::thread::id gameThread = std::this_thread::get_id();

    AnswersTest() {
        windowed.emplace(EmbeddedBackend::Deps{player.loop, player.clock, player.secureRandom, player.assets,
                                               player.systemClock, EmbeddedBackend::Answers::WhenReady},
                         BackendFile(path, "data", gatedFiles));
    }

    /// Writes the player's language, and notes where the answer was heard.
    Engine::Task<BackendReply<UserDataWritten>> WriteLanguage(std::string language, std::vector<std::string>& heard) {
        // The callback holds a copy of the source, which completes the task returned here. It
        // holds only a reference to `heard`, so the vector has to outlive the answer.
        const Engine::TaskSource<BackendReply<UserDataWritten>> answer;
        windowed->UpdateUserData({{"termLanguage", language}}, Engine::UserDataPermission::Private,
                                 [=, this, &heard](auto reply) {
                                     EXPECT_EQ(std::this_thread::get_id(), gameThread);
                                     heard.push_back(language);
                                     answer.SetResult(reply);
                                 });
        return answer.task();
    }

    /// Runs frames, at the pace of a window's, until the task is done.
    template <typename T>
    T Await(Engine::Task<T> task) {
        // Fails a test whose answer does not come, instead of letting it hang. A task already done
        // is returned without running a frame.
        constexpr auto Patience = 30s;
        for (const auto start = std::chrono::steady_clock::now(); !task.isDone();) {
            if (std::chrono::steady_clock::now() - start > Patience) throw std::runtime_error("The call never ended");
            std::this_thread::sleep_for(1ms);
            player.Frames();
        }
        return task.result();
    }

    std::string StoredLanguage() {
        Rows rows = Database(path, Database::IfMissing::Fail)
                        .Query("SELECT value FROM user_data WHERE player_id = ? AND key = 'termLanguage'",
                               player.ids().playerId);
        return rows.Next() ? rows.Text(0) : "";
    }

    Engine::Task<BackendReply<Engine::BackendLogin>> SendLogin() {
        const Engine::TaskSource<BackendReply<Engine::BackendLogin>> login;
        windowed->Login({.customId = player.ids().playerId, .deviceSecret = player.ids().deviceId},
                        [this, login](auto reply) {
                            EXPECT_EQ(std::this_thread::get_id(), gameThread);
                            login.SetResult(reply);
                        });
        return login.task();
    }
};

TEST_F(AnswersTest, TheFramesGoOnWhileTheBackEndWorksAndTheAnswerComesOnTheGameThread) {
    const auto login = SendLogin();
    player.Frames(30);
    EXPECT_FALSE(login.isDone()) << "the back end is still at work";
    EXPECT_TRUE(player.loop.keepsFullRate()) << "the answer is looked for at every frame";

    gatedFiles.Open();
    const auto reply = Await(login);
    ASSERT_TRUE(std::holds_alternative<Engine::BackendLogin>(reply));
    EXPECT_EQ(std::get<Engine::BackendLogin>(reply).playerId, player.ids().playerId);
    EXPECT_FALSE(player.loop.keepsFullRate());
}

TEST_F(AnswersTest, CallsRunAndAreAnsweredInTheOrderSent) {
    const auto login = SendLogin();
    gatedFiles.Open();
    ASSERT_TRUE(std::holds_alternative<Engine::BackendLogin>(Await(login)));
    std::vector<std::string> heard;
    const auto last = [&] {
        // Only the task of "fr" is awaited. If the order is kept, its answer comes after the other
        // three, so `heard` holds all four once the wait ends.
        for (const char* language : {"en", "ja", "ko"}) WriteLanguage(language, heard).Forget();
        return WriteLanguage("fr", heard);
    }();
    EXPECT_TRUE(std::holds_alternative<UserDataWritten>(Await(last)));
    EXPECT_THAT(heard, testing::ElementsAre("en", "ja", "ko", "fr"));
    EXPECT_EQ(StoredLanguage(), "fr");
}

TEST_F(AnswersTest, ACallWaitsForTheSavesAskedForBeforeItAndFailsWithThem) {
    gatedFiles.ticket = 41;
    const auto login = SendLogin();
    // Changed after the login was sent but before it could pass the gate. The login still waits
    // for 41, which shows that the ticket is taken when a call is sent.
    gatedFiles.ticket = 42;
    gatedFiles.Open();
    ASSERT_TRUE(std::holds_alternative<Engine::BackendLogin>(Await(login)));

    gatedFiles.reachDisk = false;
    std::vector<std::string> heard;
    const auto reply = Await(WriteLanguage("ja", heard));
    ASSERT_TRUE(std::holds_alternative<Engine::BackendError>(reply));
    EXPECT_EQ(std::get<Engine::BackendError>(reply).code, Engine::BackendErrorCode::ServiceUnavailable);
    EXPECT_EQ(StoredLanguage(), "") << "the call is not made";
    EXPECT_THAT(gatedFiles.awaitedTickets, testing::ElementsAre(41, 42)) << "each waits for what came before it";
}

TEST_F(AnswersTest, ABackEndThatEndsStillMakesTheCallsThatItWasSent) {
    std::vector<std::string> heard;
    SendLogin().Forget();
    WriteLanguage("ja", heard).Forget();
    // reset() blocks this thread until the calls are made, so another thread has to open the gate.
    // The delay lets the end begin while both calls still wait.
    std::jthread opener([this] {
        std::this_thread::sleep_for(50ms);
        gatedFiles.Open();
    });
    windowed.reset();
    EXPECT_THAT(heard, testing::IsEmpty()) << "nobody is left to hear it";
    EXPECT_EQ(StoredLanguage(), "ja");
}

} // namespace
} // namespace Orlep::Backend
