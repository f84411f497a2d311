#pragma once

#include "game/Server/Decimal.h"

namespace Orlep {

struct PriceEntry {
    /// As the player sees it, with the currency's symbol.
    std::string text;
    Decimal amount;
    std::string currencyCode;
};

/// What the store bundles cost in money.
class IPriceList {
public:
    virtual ~IPriceList() = default;

    /// By the bundle's server name. A bundle without a price is not for sale.
    virtual std::optional<PriceEntry> Find(std::string_view serverId) const = 0;
};

} // namespace Orlep
