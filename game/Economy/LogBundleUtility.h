#pragma once

#include "game/Data/BundleIds.h"

#include <string>
#include <string_view>
#include <vector>

/// The bundles' upper-case names, which the offer masters, the price list and the shop use.
/// An unknown id or name raises `std::invalid_argument`.
namespace Orlep::LogBundleUtility {

std::string GetServerId(LogBundleId id);
LogBundleId GetClientId(std::string_view serverId);
std::vector<std::string> GetAllServerId();
std::vector<LogBundleId> GetAllClientId();

std::string GetStoreServerId(LogStoreBundleId id);
LogStoreBundleId GetStoreClientId(std::string_view serverId);
std::vector<std::string> GetAllStoreServerId();
std::vector<LogStoreBundleId> GetAllStoreClientId();

} // namespace Orlep::LogBundleUtility
