#pragma once

#include "game/Data/LogIds.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

/// The items' names on the back end, and what a new game holds of each. An unknown id or name raises.
namespace Orlep::LogItemUtility {

std::string GetServerId(LogItemId id);
LogItemId GetClientId(std::string_view serverId);
std::vector<std::string> GetAllServerId();
std::vector<LogItemId> GetAllClientId();

/// Shop and reward lists never show these.
bool IsNotDisplayItem(LogItemId id);

/// For a timed item the value is a period in seconds, with 0 for none.
int GetInitialValue(LogItemId id);
std::map<LogItemId, int> GetInitialValues();

} // namespace Orlep::LogItemUtility

/// The progress values of a new game, as an update record would carry them.
namespace Orlep::LogUpdateDataUtility {

std::string GetInitialValue(LogDataId id);
std::map<LogDataId, std::string> GetInitialValues();

} // namespace Orlep::LogUpdateDataUtility
