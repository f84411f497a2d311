#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace Engine {

/// The numbers are shown to players in error messages, so they never change.
enum class BackendErrorCode {
    InvalidParams = 1000,
    AccountNotFound = 1001,
    NotAuthenticated = 1074,
    ServiceUnavailable = 1123,
    /// Too many failed attempts on one account of late: the next ones are refused unchecked for a while.
    TooManyAttempts = 1199,
    FunctionNotFound = 1464,
    FunctionArgumentTooLarge = 1471,
};

std::string ToString(BackendErrorCode code);

struct BackendError {
    BackendErrorCode code = BackendErrorCode::ServiceUnavailable;
    std::string message;
    std::map<std::string, std::vector<std::string>> details;
};

/// Texts by key: a player's user data, or the title data that all players share.
using BackendData = std::map<std::string, std::string>;

/// A login with an account's public id and the secret of the device that holds it. A login that creates an account
/// names no id: the back end chooses one, so that no answer tells whether an id is taken.
struct BackendLoginRequest {
    std::string customId;
    std::string deviceSecret;
    bool createAccount = false;
    std::vector<std::string> userDataKeys;
};

struct BackendLogin {
    /// The account's public id.
    std::string playerId;
    bool newlyCreated = false;
    BackendData userData;
    BackendData titleData;
};

enum class UserDataPermission { Private, Public };

struct UserDataWritten {};

template <typename T>
using BackendReply = std::variant<T, BackendError>;

template <typename T>
using BackendCallback = std::function<void(BackendReply<T>)>;

/// One game's connection to the hosted back end. It remembers the last successful login, and later calls act for that
/// player. A call is answered at most once, on a later frame; an answer may get lost after the back end has acted.
class IBackend {
public:
    virtual ~IBackend() = default;

    /// Answers the requested keys of the user data that exist, and all title data. An unknown id and a wrong secret get
    /// the same answer, `NotAuthenticated`.
    virtual void Login(BackendLoginRequest request, BackendCallback<BackendLogin> done) = 0;
    /// Writes the given keys and leaves the others alone. A client may write only the keys meant for it.
    virtual void UpdateUserData(BackendData data, UserDataPermission permission,
                                BackendCallback<UserDataWritten> done) = 0;
    /// Needs no login.
    virtual void GetTitleData(BackendCallback<BackendData> done) = 0;
    /// Runs one of the game's own server functions: a text in, a text out.
    virtual void ExecuteFunction(std::string name, std::optional<std::string> parameter,
                                 BackendCallback<std::string> done) = 0;
};

} // namespace Engine
