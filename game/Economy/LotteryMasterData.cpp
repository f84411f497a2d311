/*
 * Turns the JSON text of one offer master into its rules and rows, reading each number through
 * `ReadTitleDataNumber`.
 */
#include "game/Economy/LotteryMasterData.h"

#include "game/Economy/TitleDataNumber.h"

namespace Orlep {

using Engine::Json;

namespace {

// The times stay as text and are converted when a row is considered for a draw, so a malformed one
// does not show up while loading.
LotteryBundleData ReadRow(const Json& row) {
    return {.bundleId = row["bundleId"].asString(),
            .weight = ReadTitleDataNumber(row["weight"]),
            .startAt = row["startAt"].asString(),
            .endAt = row["endAt"].asString(),
            .defaultFlag = ReadTitleDataNumber(row["defaultFlag"]),
            .storeBundleFlag = ReadTitleDataNumber(row["storeBundleFlag"])};
}

} // namespace

LotteryMasterData LotteryMasterData::Parse(std::string_view json) {
    const Json root = Json::Parse(json);
    LotteryMasterData master{.cycle = ReadTitleDataNumber(root["cycle"]),
                             .span = ReadTitleDataNumber(root["span"]),
                             .salesSeconds = ReadTitleDataNumber(root["salesSeconds"]),
                             .viewMax = ReadTitleDataNumber(root["viewMax"])};
    // The rows keep their order in the text, which decides which default row comes first.
    for (const Json& row : root["bundles"].items()) master.bundles.push_back(ReadRow(row));
    return master;
}

} // namespace Orlep
