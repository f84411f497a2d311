#pragma once

#include "backend/BackendFile.h"
#include "backend/Call.h"
#include "engine/Core/Owner.h"
#include "game/Data/Parameter.h"
#include "game/Economy/LogBundleDataRepository.h"

namespace Engine {
class IAssets;
}

namespace Orlep::Backend {

/// The game's back end, run inside the game's own process on an SQLite file that several games may share.
/// Each call is one transaction, on the disk before it is answered on the next frame. A call that fails changes
/// nothing.
class EmbeddedBackend : public Engine::IBackend, public Engine::Owner {
public:
    /// Longer parameters are refused, and the game then sends its action log in smaller chunks.
    static constexpr size_t MaxParameterLength = 65'536;

    struct Deps {
        Engine::FrameLoop& loop;
        const Engine::IClock& clock;
        Engine::ISecureRandom& random;
        /// Each file of "config/title-data" is the title data of the key that it is named after. The master tables
        /// tell what the game may grant.
        const Engine::IAssets& assets;
        /// The system's clock, which the back end keeps its own time by: a game's clock is the player's to set.
        const Engine::IClock& systemClock;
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
    template <typename Result, typename Action>
    Engine::Task<> Answer(Engine::BackendCallback<Result> done, Action action);

    Engine::BackendLogin OpenSession(const Engine::BackendLoginRequest& request);
    std::string CreateAccount(Database& database, const std::string& secret);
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
};

} // namespace Orlep::Backend
