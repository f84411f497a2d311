#pragma once

#include "game/Economy/BundleData.h"
#include "game/Screens/Common/RequestSlot.h"

namespace Orlep {

/// The bundle that the reward confirm dialog shows. Set it, then push ModalIndex::GrandmaRewardConfirm.
struct RewardConfirmRequest {
    LogBundleData data;
};

using IRewardConfirmRepository = IRequestSlot<RewardConfirmRequest>;
using RewardConfirmRepository = RequestSlot<RewardConfirmRequest>;

} // namespace Orlep
