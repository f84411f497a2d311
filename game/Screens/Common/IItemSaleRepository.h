#pragma once

#include "framework/Common/Screen.h"
#include "game/Data/BundleIds.h"
#include "game/Data/LogIds.h"

namespace Orlep {

/// What the item sale dialog is to offer. Set it, then open ModalIndex::ItemSale.
class IItemSaleRepository {
public:
    virtual ~IItemSaleRepository() = default;

    virtual LogBundleId bundleId() const = 0;
    virtual LogAction action() const = 0;
    virtual Corvane::ScreenIndex fromMenuIndex() const = 0;
    virtual void Set(LogBundleId bundleId, LogAction action, Corvane::ScreenIndex fromMenuIndex) = 0;
};

} // namespace Orlep
