/*
 * Declares the one object through which the game logs in, uploads its action log, moves an account
 * to another device and deletes it. Its methods share a ServerData record, a login flag and a
 * back-end channel. A login path sets the flag, the gated calls check it, and a finished upload or
 * migration check is also published on a stream for listeners other than the caller.
 */
#pragma once

#include "engine/Core/Owner.h"
#include "game/Server/IServerController.h"

namespace Engine {
class IClock;
class ISecureRandom;
} // namespace Engine

namespace Orlep {

class IdentityFile;
class ILogDataManager;
class ILotteryMasterRepository;
class IPresentDataRepository;

/// Lives as long as the app, so a call goes on, and its result is published, when the scene that made it has gone.
class ServerController : public IServerController, public Engine::Owner {
public:
    // Holds references only, so whatever they name must outlive the controller.
    struct Deps {
        Engine::FrameLoop& loop;
        const Engine::IClock& clock;
        Engine::ISecureRandom& random;
        Engine::IBackend& backend;
        const Engine::IDevice& device;
        ILogDataManager& actionLog;
        ILotteryMasterRepository& lotteryMasters;
        IPresentDataRepository& presents;
        IdentityFile& identity;
    };

    explicit ServerController(Deps deps);

    void Load(std::shared_ptr<ServerData> data) override;
    // Returns a reference to the member itself, so it shows the new record after a Load. A caller
    // that needs the old one has to copy the pointer.
    const std::shared_ptr<ServerData>& serverData() const override { return m_ServerData; }
    bool isLogin() const { return m_IsLogin; }

    Engine::Task<LoginApi::Result> Login() override;
    // Tries the given ids and adopts them only if the back end accepts them; otherwise the current
    // player and login stay.
    Engine::Task<LoginApi::Result> LoginCheck(std::string playerId, std::string deviceId) override;
    Engine::Task<UpdateUserDataApi::Result> UpdateData() override;
    Engine::Task<ProcessLogApi::Result> ProcessLog() override;
    Engine::Task<LotteryStoreApi::Result> LotteryStore() override;
    Engine::Task<LoadUserDataApi::Result> LoadUserData() override;
    Engine::Task<GetTitleDataApi::Result> GetTitleData() override;
    Engine::Task<GetCoinStatApi::Result> GetCoinStat() override;

    Engine::Task<PrepareMigrationApi::Result> PrepareMigration() override;
    Engine::Task<CancelMigrationApi::Result> CancelMigration() override;
    Engine::Task<AliveMigrationApi::Result> AliveMigration() override;
    Engine::Task<RunMigrationApi::Result> RunMigration(std::string userId, std::string password,
                                                       std::string deviceId) override;
    std::string CreateDeviceId() override;
    void ResetMigrationData() override;

    void KeepIdentity() override;
    // Sends nothing to the back end. The stored ids remain, so the next Login uses the same
    // player.
    void Logout() override { m_IsLogin = false; }
    void ResetAccount(bool isDeleteAccount) override;
    Engine::Task<bool> SettleDeletion() override;
    // True once 600 seconds have passed since the last upload began. ProcessLog does not check
    // this itself, so the caller decides.
    bool CanProcessLog() const override;
    void AddPresentReceivedId(int presentId, LogPresentType presentType) override;

    // Hands out a default stream; errors reach callers through the results instead.
    Engine::Stream<ErrorCode> onError() override { return {}; }
    Engine::Stream<AliveMigrationApi::Result> onFinishAliveMigration() override { return m_OnFinishAliveMigration; }
    Engine::Stream<ProcessLogApi::Result> onFinishProcessLog() override { return m_OnFinishProcessLog; }

private:
    // Defined in ServerController.cpp, so only code in that file can call it.
    template <typename Call, typename... Arguments>
    Engine::Task<typename Call::Result> CallFunction(std::string_view name, Arguments... arguments);

    // In ServerControllerLogin.cpp.
    Engine::Task<LoginApi::Result> LoginAsStoredPlayer();
    Engine::Task<LoginApi::Result> LoginAsNewPlayer();
    void LoadOffersAndPresents(const Engine::BackendLogin& login);
    void SignIn(std::string playerId, std::string deviceId);
    /// Deletes the identity file if it still names that player.
    void ForgetIdentityOf(const std::string& playerId);
    void ForgetIds();

    // In ServerControllerUpload.cpp.
    Engine::Task<ProcessLogApi::Result> Upload();
    // Gives up waiting after 12 seconds and then answers NG, though the request may still reach
    // the back end.
    Engine::Task<ProcessLogApi::Result> SendChunk(std::vector<LogRecord> chunk);

    Deps m_Deps;
    ApiChannel m_Channel;
    // Not null from construction onwards.
    std::shared_ptr<ServerData> m_ServerData;
    bool m_IsLogin = false;
    /// An upload is under way, and any other waits for it to end.
    bool m_IsUploading = false;
    Engine::Subject<AliveMigrationApi::Result> m_OnFinishAliveMigration;
    Engine::Subject<ProcessLogApi::Result> m_OnFinishProcessLog;
};

} // namespace Orlep
