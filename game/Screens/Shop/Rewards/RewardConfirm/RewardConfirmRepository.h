#pragma once

#include "game/Economy/BundleData.h"

namespace Orlep {

/// The bundle that the reward confirm dialog shows. Set it, then push ModalIndex::GrandmaRewardConfirm.
class IRewardConfirmRepository {
public:
    virtual ~IRewardConfirmRepository() = default;

    virtual const LogBundleData& data() const = 0;
    virtual void Set(LogBundleData data) = 0;
};

class RewardConfirmRepository final : public IRewardConfirmRepository {
public:
    const LogBundleData& data() const override { return m_Data; }
    void Set(LogBundleData data) override { m_Data = std::move(data); }

private:
    LogBundleData m_Data;
};

} // namespace Orlep
