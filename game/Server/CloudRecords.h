/*
 * Defines the names, keys, result codes and records for calls to the cloud functions. Api.cpp
 * pairs each request and response with a function name, encodes the request to text and decodes
 * the answer into the response. Apart from the coin statistics, a response starts with a result
 * code that holds the function's verdict. Both sides must agree on the records, so adding,
 * removing or moving a member changes what is exchanged.
 */
#pragma once

#include "game/Server/LogRecords.h"

#include <map>
#include <string_view>

// What the game and the back end's cloud functions send each other. Members stand in wire order.

namespace Orlep {

namespace CloudFunction {
// These texts go to ExecuteFunction unchanged, so editing one changes which function is called.
inline constexpr std::string_view ProcessLog = "ProcessLog";
inline constexpr std::string_view DeleteLog = "DeleteLog";
inline constexpr std::string_view LoadUserData = "LoadUserData";
inline constexpr std::string_view LotteryStore = "LotteryStore";
inline constexpr std::string_view GetCoinStat = "GetCoinStat";
inline constexpr std::string_view PrepareMigration = "PrepareMigration";
inline constexpr std::string_view AliveMigration = "AliveMigration";
inline constexpr std::string_view CancelMigration = "CancelMigration";
inline constexpr std::string_view RunMigration = "RunMigration";
inline constexpr std::string_view DeleteAccount = "DeleteAccount";
} // namespace CloudFunction

namespace UserDataKey {
// Plain C strings convert implicitly to the std::string that LoginApi::Result::userData takes,
// which a string_view would not.
inline constexpr const char* DeviceId = "deviceId";
inline constexpr const char* TermLanguage = "termLanguage";
inline constexpr const char* PresentUser = "PresentUser";
} // namespace UserDataKey

namespace TitleDataKey {
inline constexpr const char* BargainMaster = "BargainMaster";
inline constexpr const char* RecommendMaster = "RecommendMaster";
inline constexpr const char* AdRewardMaster = "AdRewardMaster";
inline constexpr const char* PresentAllMaster = "PresentAllMaster";
} // namespace TitleDataKey

inline constexpr int PlayerIdLength = 9;
inline constexpr int MigrationPasswordLength = 8;

/// `RuleBroken`: the chunk was refused whole, for a record that the game could not have written, and nothing of it
/// is kept.
enum class ProcessLogResultCode {
    OK = 0,
    InvalidOperation = 101,
    InvalidTime = 102,
    InvalidOpAndTime = 103,
    RuleBroken = 104,
};
enum class DeleteLogResultCode { OK = 0 };
enum class DeleteAccountResultCode { OK = 0 };
enum class LoadUserDataResultCode { OK = 0 };
enum class LotteryStoreResultCode { OK = 0 };
// An invalid device id is 201 here but 207 in RunMigrationResultCode, so a number must be read
// with the enum of its own call.
enum class PrepareMigrationResultCode { OK = 0, InvlidDeviceId = 201 };
// Where another migration enum repeats 202, 203 or 204, it uses the same name for it.
enum class AliveMigrationResultCode { OK = 0, MigrationCompleted = 202, Timeout = 203, InvalidState = 204 };
enum class CancelMigrationResultCode { OK = 0, MigrationCompleted = 202 };
enum class RunMigrationResultCode {
    OK = 0,
    Timeout = 203,
    InvalidState = 204,
    InvalidUser = 205,
    InvalidPassword = 206,
    InvalidDeviceId = 207,
};

struct ProcessLogRequest {
    WireList<LogRecord> logList;
};

struct ProcessLogResponse {
    // Starts as 0, which is OK, so the code says something only in a response that was really
    // decoded.
    ProcessLogResultCode resultCode{};
    WireList<int> processedLogIdList;
    // May be absent even in a decoded response, so test it before use.
    std::optional<UserDataDelivery> userData;
};

struct DeleteLogRequest {
    WireList<int> logIdList;
};

struct DeleteLogResponse {
    DeleteLogResultCode resultCode{};
    WireText dummyText;
};

/// The account is gone from the back end, with all that it held.
struct DeleteAccountResponse {
    DeleteAccountResultCode resultCode{};
    WireText dummyText;
};

struct LoadUserDataResponse {
    LoadUserDataResultCode resultCode{};
    std::optional<UserDataDelivery> userData;
};

struct LotteryStoreResponse {
    LotteryStoreResultCode resultCode{};
    int bargainBundleId = 0;
    WireText bargainCycleStartAt;
    int bargainCycleSeconds = 0;
    int bargainSpanSeconds = 0;
};

// ParseCoinStats fills this by position from a braced list, so exchanging the two amounts would
// still compile and would swap their values.
struct GetCoinStatData {
    std::string currencyCode;
    int amountGet = 0;
    int amountUse = 0;
};

/// The one reply that travels as JSON.
using GetCoinStatResponse = std::map<std::string, GetCoinStatData>;

struct PrepareMigrationRequest {
    // A WireText is optional, so an absent text and an empty one are different values.
    WireText userId;
    WireText deviceId;
};

struct PrepareMigrationResponse {
    PrepareMigrationResultCode resultCode{};
    WireText password;
    WireText expirationTime;
};

struct AliveMigrationRequest {
    WireText deviceId;
};

struct AliveMigrationResponse {
    AliveMigrationResultCode resultCode{};
    WireText expirationTime;
};

struct CancelMigrationRequest {
    WireText userId;
    WireText deviceId;
};

struct CancelMigrationResponse {
    CancelMigrationResultCode resultCode{};
    WireText dummyText;
};

// RunMigrationApi fills this by position with three strings; a changed order here needs the same
// change there, and the compiler would not notice a mismatch.
struct RunMigrationRequest {
    WireText userId;
    WireText password;
    WireText deviceId;
};

struct RunMigrationResponse {
    RunMigrationResultCode resultCode{};
    std::optional<UserDataDelivery> userData;
};

} // namespace Orlep
