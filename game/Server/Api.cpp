/*
 * Turns each back end operation into a task that ends in an ApiResult. A Request packs its
 * arguments and goes through Call, either directly or, for cloud functions, by way of
 * CallFunction, where parameters and answers travel as text. Call ends at once when the device is
 * offline; otherwise it starts the operation, and Interpret later sorts the reply into a back end
 * error, an unreadable answer or a decoded result.
 */
#include "game/Server/Api.h"

#include "engine/Core/Json.h"
#include "game/Server/ApiUtility.h"

namespace Orlep {

using namespace Engine;

namespace {

// A back end error is kept in the result's error field, whereas an answer that cannot be decoded
// gives NG with neither result nor error. Callers therefore cannot count on error being set when
// the code is NG.
template <typename Reply, typename Answer, typename Decode>
ApiResult<Reply> Interpret(BackendReply<Answer> reply, Decode decode) {
    if (auto* error = std::get_if<BackendError>(&reply)) return {ServerErrorCode::NG, std::nullopt, std::move(*error)};
    try {
        return {ServerErrorCode::OK, decode(std::get<Answer>(std::move(reply)))};
    } catch (const Wire::DecodeError&) {
        return {ServerErrorCode::NG};
    } catch (const JsonError&) {
        return {ServerErrorCode::NG};
    }
}

/// The frame of every call: `send` starts the back end's operation, and `decode` turns its answer into the reply.
template <typename Reply, typename Answer = Reply, typename Send, typename Decode = std::identity>
Task<ApiResult<Reply>> Call(ApiChannel channel, Send send, Decode decode = {}) {
    if (!ApiUtility::IsOnline(channel.device))
        return FromResult(ApiResult<Reply>{ServerErrorCode::InternetNotReacable});

    // The callback holds its own copy of the source, which completes the task returned here, so
    // the outcome still arrives after this function has returned.
    const TaskSource<ApiResult<Reply>> outcome;
    // send runs before Call returns, which lets the callers' lambdas capture their locals by
    // reference. The callback has to last until the reply, so it captures by value.
    send([outcome, decode](BackendReply<Answer> reply) {
        outcome.SetResult(Interpret<Reply>(std::move(reply), decode));
    });
    return outcome.task();
}

// The default decoder returns an optional record, which is how a call can end in OK without a
// result. A reply in another format needs a decoder of its own.
template <typename Reply, typename Decode = decltype(&ApiUtility::FromWireText<Reply>)>
Task<ApiResult<Reply>> CallFunction(ApiChannel channel, std::string_view name, WireText parameter = std::nullopt,
                                    Decode decode = ApiUtility::FromWireText<Reply>) {
    const auto send = [&](auto done) { channel.backend.ExecuteFunction(std::string(name), parameter, done); };
    return Call<Reply, std::string>(channel, send, decode);
}

// Each member of the JSON object becomes one map entry: "A" with amountGet 5 and amountUse 2 gives
// stats["A"] holding 5 and 2. A JsonError raised here ends as NG in Interpret.
GetCoinStatResponse ParseCoinStats(std::string_view text) {
    const Json json = Json::Parse(text);
    GetCoinStatResponse stats;
    for (const auto& [key, stat] : json.members()) {
        stats[key] = {stat["currencyCode"].asString(), stat["amountGet"].asInt(), stat["amountUse"].asInt()};
    }
    return stats;
}

} // namespace

using ApiUtility::ToWireText;

std::string ToString(ServerErrorCode code) {
    switch (code) {
    case ServerErrorCode::OK: return "OK";
    case ServerErrorCode::InternetNotReacable: return "InternetNotReacable";
    case ServerErrorCode::NG: return "NG";
    case ServerErrorCode::NotLogin: return "NotLogin";
    }
    // Reached for a value outside the enum, which is written as its number, so 7 gives "7".
    return std::to_string(static_cast<int>(code));
}

std::optional<std::string> LoginApi::Result::userData(const std::string& key) const {
    // A login without a result and a key that it did not bring look the same to the caller.
    if (!result || !result->userData.contains(key)) return std::nullopt;
    return result->userData.at(key);
}

Task<ApiResult<BackendLogin>> LoginApi::Request(std::string playerId, std::string deviceSecret, bool isCreateAccount) {
    // The login asks for just these two entries of user data; reading another key through
    // Result::userData needs it added here.
    const BackendLoginRequest request{.customId = std::move(playerId),
                                      .deviceSecret = std::move(deviceSecret),
                                      .createAccount = isCreateAccount,
                                      .userDataKeys = {UserDataKey::TermLanguage, UserDataKey::PresentUser}};
    return Call<BackendLogin>(m_Channel, [&](auto done) { m_Channel.backend.Login(request, done); });
}

Task<UpdateUserDataApi::Result> UpdateUserDataApi::Request(BackendData data) {
    const auto send = [&](auto done) {
        // The data can be moved out because Call runs send at most once.
        m_Channel.backend.UpdateUserData(std::move(data), UserDataPermission::Public, done);
    };
    return Call<UserDataWritten>(m_Channel, send);
}

Task<GetTitleDataApi::Result> GetTitleDataApi::Request() {
    return Call<BackendData>(m_Channel, [&](auto done) { m_Channel.backend.GetTitleData(done); });
}

Task<ProcessLogApi::Result> ProcessLogApi::Request(std::vector<LogRecord> logList) {
    const ProcessLogRequest request{std::move(logList)};
    return CallFunction<ProcessLogResponse>(m_Channel, CloudFunction::ProcessLog, ToWireText(request));
}

Task<DeleteLogApi::Result> DeleteLogApi::Request(std::vector<int> logIdList) {
    const DeleteLogRequest request{std::move(logIdList)};
    return CallFunction<DeleteLogResponse>(m_Channel, CloudFunction::DeleteLog, ToWireText(request));
}

Task<DeleteAccountApi::Result> DeleteAccountApi::Request() {
    return CallFunction<DeleteAccountResponse>(m_Channel, CloudFunction::DeleteAccount);
}

Task<LoadUserDataApi::Result> LoadUserDataApi::Request() {
    return CallFunction<LoadUserDataResponse>(m_Channel, CloudFunction::LoadUserData);
}

Task<LotteryStoreApi::Result> LotteryStoreApi::Request() {
    return CallFunction<LotteryStoreResponse>(m_Channel, CloudFunction::LotteryStore);
}

Task<GetCoinStatApi::Result> GetCoinStatApi::Request() {
    // This reply is JSON and not wire text, hence the decoder; the nullopt only fills the
    // parameter's place before it.
    return CallFunction<GetCoinStatResponse>(m_Channel, CloudFunction::GetCoinStat, std::nullopt, ParseCoinStats);
}

Task<PrepareMigrationApi::Result> PrepareMigrationApi::Request(std::string userId, std::string deviceId) {
    const PrepareMigrationRequest request{std::move(userId), std::move(deviceId)};
    return CallFunction<PrepareMigrationResponse>(m_Channel, CloudFunction::PrepareMigration, ToWireText(request));
}

Task<AliveMigrationApi::Result> AliveMigrationApi::Request(std::string deviceId) {
    const AliveMigrationRequest request{std::move(deviceId)};
    return CallFunction<AliveMigrationResponse>(m_Channel, CloudFunction::AliveMigration, ToWireText(request));
}

Task<CancelMigrationApi::Result> CancelMigrationApi::Request(std::string userId, std::string deviceId) {
    const CancelMigrationRequest request{std::move(userId), std::move(deviceId)};
    return CallFunction<CancelMigrationResponse>(m_Channel, CloudFunction::CancelMigration, ToWireText(request));
}

Task<RunMigrationApi::Result> RunMigrationApi::Request(std::string userId, std::string password, std::string deviceId) {
    const RunMigrationRequest request{std::move(userId), std::move(password), std::move(deviceId)};
    return CallFunction<RunMigrationResponse>(m_Channel, CloudFunction::RunMigration, ToWireText(request));
}

} // namespace Orlep
