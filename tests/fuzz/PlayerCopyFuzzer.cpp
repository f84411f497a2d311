// Whatever records reach the back end, its copy of the player stays one that a game can read.

#include "backend/PlayerCopy.h"
#include "game/Data/IdList.h"
#include "game/Economy/LogBundleDataRepository.h"
#include "game/Server/ApiUtility.h"
#include "platform/Headless/VirtualClock.h"

#include <cstdlib>

using namespace Orlep;

namespace {

/// Random bytes hardly ever spell a time, and nothing past that test would be reached.
void DateIfUndated(LogRecord& record) {
    std::visit([](LogBase& head) { head.dateTime = head.dateTime.value_or("2026-06-15T03:00:00Z"); }, record);
}

/// Raises at a list or a time that a game could not adopt.
void Adopt(const UserDataDelivery& copy, const Engine::IClock& clock) {
    for (const WireText& list : {copy.completedTutorialIds, copy.recentChallengeIds, copy.facilityIdList,
                                 copy.adRewardBundleIds, copy.receivedAllPresentIds, copy.receivedUserPresentIds}) {
        ParseIdList(list.value());
    }
    for (const WireText& time : {copy.staminaRecoverStartTime, copy.staminaInfintyLimit, copy.itemMove3InfinitLimit,
                                 copy.bargainLotteryTime}) {
        ApiUtility::ToClientDateTime(clock, time);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    std::vector<LogRecord> records;
    try {
        records = Wire::DecodeLogList({data, size});
    } catch (const Wire::DecodeError&) {
        return 0;
    }

    static const LogBundleDataRepository bundles;
    const Platform::VirtualClock clock;
    auto copy = Backend::PlayerCopy::OfNewPlayer(clock, bundles);
    for (LogRecord& record : records) {
        DateIfUndated(record);
        copy.Apply(record, clock, bundles);
    }

    const UserDataDelivery delivery = copy.Deliver(clock);
    if (Wire::Decode<UserDataDelivery>(Wire::Encode(delivery)) != delivery) std::abort();
    Adopt(delivery, clock);
    return 0;
}
