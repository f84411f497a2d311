#pragma once

#include "backend/Call.h"
#include "game/Server/CloudRecords.h"

namespace Orlep::Backend {

/// Decodes the parameter, runs the function of that name and encodes its reply.
std::string RunCloudFunction(const Call& call, std::string_view name, const std::optional<std::string>& parameter);

// The player's copy, in PlayerFunctions.cpp.
ProcessLogResponse ProcessLog(const Call& call, const ProcessLogRequest& request);
DeleteLogResponse DeleteLog(const Call& call, const DeleteLogRequest& request);
LoadUserDataResponse LoadUserData(const Call& call);
LotteryStoreResponse LotteryStore(const Call& call);
/// Removes all that the back end holds of the caller.
DeleteAccountResponse DeleteAccount(const Call& call);
/// As JSON.
std::string GetCoinStat(const Call& call);

// The handover of an account, in HandoverFunctions.cpp.
PrepareMigrationResponse PrepareMigration(const Call& call, const PrepareMigrationRequest& request);
AliveMigrationResponse AliveMigration(const Call& call, const AliveMigrationRequest& request);
CancelMigrationResponse CancelMigration(const Call& call, const CancelMigrationRequest& request);
RunMigrationResponse RunMigration(const Call& call, const RunMigrationRequest& request);

} // namespace Orlep::Backend
