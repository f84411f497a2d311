/*
 * Finds the back end's function for a name that a game sent, decodes the text parameter into the
 * request it takes and encodes what it returns. Functions that need a request go through Run; the
 * others are given the call alone. Nothing is committed here: the caller does that once the reply
 * text exists, so a failure to decode, run or encode comes before that commit.
 */
#include "backend/CloudFunctions.h"

#include "game/Server/ApiUtility.h"

namespace Orlep::Backend {
namespace {

using ApiUtility::ToWireText;

template <typename Request, typename Response>
std::string Run(Response (*function)(const Call&, const Request&), const Call& call,
                const std::optional<std::string>& parameter) {
    // A missing parameter is decoded just as an empty one is.
    const auto request = ApiUtility::FromWireText<Request>(parameter.value_or(""));
    // Reaches the game as InvalidParams, not as a failure of the service.
    if (!request) throw Wire::DecodeError("The parameter holds no record");
    return ToWireText(function(call, *request));
}

} // namespace

std::string RunCloudFunction(const Call& call, std::string_view name, const std::optional<std::string>& parameter) {
    if (name == CloudFunction::ProcessLog) return Run(ProcessLog, call, parameter);
    if (name == CloudFunction::DeleteLog) return Run(DeleteLog, call, parameter);
    if (name == CloudFunction::LoadUserData) return ToWireText(LoadUserData(call));
    if (name == CloudFunction::LotteryStore) return ToWireText(LotteryStore(call));
    if (name == CloudFunction::DeleteAccount) return ToWireText(DeleteAccount(call));
    // The one reply passed on as it is, since it is JSON text already.
    if (name == CloudFunction::GetCoinStat) return GetCoinStat(call);
    if (name == CloudFunction::PrepareMigration) return Run(PrepareMigration, call, parameter);
    if (name == CloudFunction::AliveMigration) return Run(AliveMigration, call, parameter);
    if (name == CloudFunction::CancelMigration) return Run(CancelMigration, call, parameter);
    if (name == CloudFunction::RunMigration) return Run(RunMigration, call, parameter);
    throw CallError(Engine::BackendErrorCode::FunctionNotFound, "There is no function " + std::string(name));
}

} // namespace Orlep::Backend
