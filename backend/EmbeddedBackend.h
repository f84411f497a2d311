#pragma once

#include "backend/BackendFile.h"
#include "backend/Call.h"
#include "backend/CallThread.h"
#include "engine/Core/Owner.h"
#include "game/Data/Parameter.h"
#include "game/Economy/LogBundleDataRepository.h"

namespace Engine {
class IAssets;
}

namespace Orlep::Backend {

/// The game's back end, run inside the game's own process on an SQLite file that several games may share.
///
/// Each call is one transaction, on the disk before the game hears the answer on a later frame, and a call that fails
/// changes nothing. A call is made only once the changes to the game's files that were asked for before it are on the
/// disk, and fails if they could not be made. In a window it stands apart from the game as a hosted service would: its
/// calls run on a thread of its own, one at a time and in the order sent. What it learns of the game comes with the
/// call, the game's clock read as the call is sent included; the device's time zone, the log and the secure random
/// source are read from its thread, so in a window they must bear being read from any.
class EmbeddedBackend : public Engine::IBackend, public Engine::Owner {
public:
    /// Longer parameters are refused, and the game then sends its action log in smaller chunks.
    static constexpr size_t MaxParameterLength = 65'536;

    /// When the game hears an answer.
    enum class Answers {
        /// On the next frame, the calling frame having made the call itself: whatever the back end reads and writes
        /// comes in the same order on every run and on the game's one thread, so a seed replays a run, and a tool
        /// that counts the process's writes counts them in one sequence.
        InStep,
        /// As InStep, but made on a thread of its own as a window's are, while the calling frame waits for it: its
        /// waits for the disk are the back end's, not the game thread's, and a seed still replays a run.
        InStepOnItsThread,
        /// On the first frame after the back end has answered, and at the full rate until then; the frames go on
        /// meanwhile, as they would while a hosted service answered.
        WhenReady,
    };

    struct Deps {
        Engine::FrameLoop& loop;
        const Engine::IClock& clock;
        Engine::ISecureRandom& random;
        /// Each file of "config/title-data" is the title data of the key that it is named after. The master tables
        /// tell what the game may grant.
        const Engine::IAssets& assets;
        /// The system's clock, which the back end keeps its own time by: a game's clock is the player's to set.
        const Engine::IClock& systemClock;
        Answers answers = Answers::InStep;
        /// Told how long each call kept its frame waiting, on the wall clock, where the calling frame waits for the
        /// back end's thread.
        std::function<void(std::chrono::nanoseconds)> onWaited;
    };

    EmbeddedBackend(Deps deps, BackendFile file);

    void Login(Engine::BackendLoginRequest request, Engine::BackendCallback<Engine::BackendLogin> done) override;
    /// No call reads another player's data, so the permission makes no difference here. Only the keys that are the
    /// game's to write are taken.
    void UpdateUserData(Engine::BackendData data, Engine::UserDataPermission permission,
                        Engine::BackendCallback<Engine::UserDataWritten> done) override;
    void GetTitleData(Engine::BackendCallback<Engine::BackendData> done) override;
    void ExecuteFunction(std::string name, std::optional<std::string> parameter,
                         Engine::BackendCallback<std::string> done) override;

private:
    /// Sends `action` to the back end's thread, where it is given the game's clock as it was at the call.
    template <typename Result, typename Action>
    Engine::Task<> Answer(Engine::BackendCallback<Result> done, Action action);

    Engine::BackendLogin OpenSession(const Engine::BackendLoginRequest& request, const Engine::IClock& clock);
    std::string CreateAccount(Database& database, const std::string& secret, const Engine::IClock& clock);
    /// Throws for an id and a secret that do not open an account, and counts the failure.
    void Authenticate(Database& database, const std::string& playerId, const Wire::Bytes& secretDigest);
    /// The logged-in player, whose device must still hold the account.
    Session& RequireSession(Database& database, std::string_view function = {});

    Deps m_Deps;
    BackendFile m_File;
    Engine::BackendData m_TitleData;
    LogBundleDataRepository m_Bundles;
    Parameter m_Parameter;
    std::optional<Session> m_Session;
    /// The failed logins of ids that have no account. They are counted alike, so that the answers tell nothing, but
    /// kept out of the file: an id that was deleted leaves nothing there.
    Database m_Strangers;
    /// In a window, where the calls run; what is above is then its alone, but for what never changes. With
    /// InStepOnItsThread, the calls run there too.
    std::optional<CallThread> m_Thread;
};

} // namespace Orlep::Backend
