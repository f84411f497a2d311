#pragma once

#include "framework/Common/ILogger.h"
#include "game/Data/MasterTable.h"
#include "game/Player/IFacilityManager.h"

namespace Orlep {

class FacilityStockView;
class IGameInformationController;

/// Keeps the list of owned facilities, and once the store's views exist keeps them in step with it.
class FacilityManager final : public IFacilityManager {
public:
    struct Deps {
        const MasterTable<StockOrderMasterData>& stockOrders;
        IGameInformationController& ticker;
        Corvane::ILogger& logger;
    };
    explicit FacilityManager(Deps deps);

    const std::vector<FacilityId>& facilityIdList() const override { return m_FacilityIdList; }
    void Load(std::vector<FacilityId> facilityIdList) override;

    void SetFacilityList(std::vector<FacilityView*> listIn, std::vector<FacilityView*> listOut) override;
    void AddFacility(FacilityId id) override;
    void PlayAddAnimation(FacilityId id) override;
    void SetFacilityState(std::optional<std::vector<FacilityId>> facilityIdList) override;
    void SetStockState(int stock, int max) override;

    bool HasFacility(FacilityId id) const override;
    bool IsInFacility(FacilityId id) const override;

private:
    /// Logs an id that has none.
    FacilityView* GetFacilityView(FacilityId id) const;
    void Show(FacilityView& view);
    void RefreshStandIn() const;
    void AnnounceStock(int stock, float percent) const;

    Deps m_Deps;
    std::vector<FacilityId> m_FacilityIdList;
    bool m_HasViews = false;
    std::vector<FacilityView*> m_FacilityListIn;
    std::vector<FacilityView*> m_FacilityListOut;
    /// The goods of the facilities that are shown, those that last longest first.
    std::vector<FacilityStockView*> m_StockList;
    float m_BeforeStockParcent = 0;
};

} // namespace Orlep
