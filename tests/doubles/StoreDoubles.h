/*
 * Fills the store's manager, facility and fever interfaces with objects whose state never changes
 * through them. HasFacility, for example, stays false even after AddFacility with the same id.
 */
#pragma once

#include "game/Player/ICandyStoreManager.h"
#include "game/Player/IFacilityManager.h"
#include "game/Screens/CandyStore/Fever/FeverController.h"

namespace Orlep {

class MockCandyStoreManager : public ICandyStoreManager {
public:
    void EffectShopItem(LogItemId) override {}
};

/// Owns nothing and shows nothing.
class MockFacilityManager : public IFacilityManager {
public:
    const std::vector<FacilityId>& facilityIdList() const override { return m_None; }
    void Load(std::vector<FacilityId>) override {}
    void SetFacilityList(std::vector<FacilityView*>, std::vector<FacilityView*>) override {}
    void AddFacility(FacilityId) override {}
    void PlayAddAnimation(FacilityId) override {}
    void SetFacilityState(std::optional<std::vector<FacilityId>>) override {}
    void SetStockState(int, int) override {}
    bool HasFacility(FacilityId) const override { return false; }
    bool IsInFacility(FacilityId) const override { return false; }

private:
    // A member because facilityIdList returns a reference, which needs a list that outlives the
    // call.
    std::vector<FacilityId> m_None;
};

/// Never has a fever.
class MockFeverChecker : public IFeverChecker {
public:
    const ReactiveProperty<FeverState>& onEnable() const override { return m_OnEnable; }

private:
    // Nothing here writes to it, so observers see just its initial value.
    ReactiveProperty<FeverState> m_OnEnable;
};

} // namespace Orlep
