#pragma once

#include "game/Data/FacilityId.h"

#include <optional>
#include <vector>

namespace Orlep {

class FacilityView;

/// The store's furniture: what the player owns, and how full its shelves look.
class IFacilityManager {
public:
    virtual ~IFacilityManager() = default;

    /// In order of acquisition.
    virtual const std::vector<FacilityId>& facilityIdList() const = 0;
    /// An empty list gives the facilities of a new game.
    virtual void Load(std::vector<FacilityId> facilityIdList) = 0;

    /// Hands over the views inside and outside the store.
    virtual void SetFacilityList(std::vector<FacilityView*> listIn, std::vector<FacilityView*> listOut) = 0;
    virtual void AddFacility(FacilityId id) = 0;
    virtual void PlayAddAnimation(FacilityId id) = 0;
    /// Shows exactly the owned facilities, after replacing them by the list if one is given.
    virtual void SetFacilityState(std::optional<std::vector<FacilityId>> facilityIdList) = 0;

    /// Fills the shelves in proportion, and announces low or empty stock.
    virtual void SetStockState(int stock, int max) = 0;

    virtual bool HasFacility(FacilityId id) const = 0;
    /// Whether the facility stands inside the store.
    virtual bool IsInFacility(FacilityId id) const = 0;
};

} // namespace Orlep
