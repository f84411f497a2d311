#pragma once

#include "engine/Core/Task.h"
#include "engine/Services/IBackend.h"
#include "game/Server/CloudRecords.h"

namespace Engine {
class IDevice;
}

namespace Orlep {

enum class ServerErrorCode {
    OK = 0,
    /// The device is offline, and nothing was sent.
    InternetNotReacable = 1,
    /// The back end reported an error, or its answer was unreadable or never came. It may have acted all the same.
    NG = 2,
    /// The call needs a login, and nothing was sent.
    NotLogin = 3,
};

std::string ToString(ServerErrorCode code);

/// How a call ended. `OK` only says that the back end answered: its verdict is the reply's own result code, and it may
/// have answered with no record at all.
template <typename Reply>
struct ApiResult {
    ServerErrorCode errorCode = ServerErrorCode::OK;
    std::optional<Reply> result;
    std::optional<Engine::BackendError> error;

    bool isOk() const { return errorCode == ServerErrorCode::OK; }
};

/// What a call needs to reach the back end.
struct ApiChannel {
    Engine::IBackend& backend;
    const Engine::IDevice& device;
};

/// One operation of the back end. A request completes at once when the device is offline, and outlives this object.
template <typename Reply>
class Api {
public:
    using Result = ApiResult<Reply>;

    explicit Api(ApiChannel channel) : m_Channel(channel) {}

protected:
    ApiChannel m_Channel;
};

struct LoginApi : Api<Engine::BackendLogin> {
    struct Result : ApiResult<Engine::BackendLogin> {
        enum class ResultCode {
            OK = 0,
            NG = 1,
            /// A new account was created.
            Create = 2,
            /// The ids were refused and have been cleared, so the next login creates an account.
            Reset = 3,
        };

        ResultCode resultCode = ResultCode::OK;

        /// An entry of the account's user data, as far as this login brought any.
        std::optional<std::string> userData(const std::string& key) const;
        /// The back end said for certain that these ids open no account: it has moved to another device, has been
        /// deleted, or never was. It does not tell which.
        bool isRefused() const {
            using enum Engine::BackendErrorCode;
            return error && (error->code == NotAuthenticated || error->code == AccountNotFound);
        }
        /// The stored ids were refused, and this device holds the account no longer.
        bool isTakenAway() const { return resultCode == ResultCode::Reset && isRefused(); }
    };

    using Api::Api;
    /// With an empty id, creates an account for the secret, under an id that the back end chooses.
    Engine::Task<Api::Result> Request(std::string playerId, std::string deviceSecret, bool isCreateAccount);
};

struct UpdateUserDataApi : Api<Engine::UserDataWritten> {
    using Api::Api;
    Engine::Task<Result> Request(Engine::BackendData data);
};

struct GetTitleDataApi : Api<Engine::BackendData> {
    using Api::Api;
    Engine::Task<Result> Request();
};

struct ProcessLogApi : Api<ProcessLogResponse> {
    using Api::Api;
    Engine::Task<Result> Request(std::vector<LogRecord> logList);
};

struct DeleteLogApi : Api<DeleteLogResponse> {
    using Api::Api;
    Engine::Task<Result> Request(std::vector<int> logIdList);
};

struct DeleteAccountApi : Api<DeleteAccountResponse> {
    using Api::Api;
    Engine::Task<Result> Request();
};

struct LoadUserDataApi : Api<LoadUserDataResponse> {
    using Api::Api;
    Engine::Task<Result> Request();
};

struct LotteryStoreApi : Api<LotteryStoreResponse> {
    using Api::Api;
    Engine::Task<Result> Request();
};

struct GetCoinStatApi : Api<GetCoinStatResponse> {
    using Api::Api;
    Engine::Task<Result> Request();
};

struct PrepareMigrationApi : Api<PrepareMigrationResponse> {
    using Api::Api;
    Engine::Task<Result> Request(std::string userId, std::string deviceId);
};

struct AliveMigrationApi : Api<AliveMigrationResponse> {
    using Api::Api;
    Engine::Task<Result> Request(std::string deviceId);
};

struct CancelMigrationApi : Api<CancelMigrationResponse> {
    using Api::Api;
    Engine::Task<Result> Request(std::string userId, std::string deviceId);
};

struct RunMigrationApi : Api<RunMigrationResponse> {
    using Api::Api;
    Engine::Task<Result> Request(std::string userId, std::string password, std::string deviceId);
};

} // namespace Orlep
