#pragma once

#include "game/Economy/IPriceList.h"

#include <map>

namespace Engine {
class IAssets;
}

namespace Orlep {

/// The prices of "config/prices.json". A malformed file raises an error that names it.
class PriceList : public IPriceList {
public:
    explicit PriceList(const Engine::IAssets& assets);

    std::optional<PriceEntry> Find(std::string_view serverId) const override;

private:
    std::map<std::string, PriceEntry, std::less<>> m_Entries;
};

} // namespace Orlep
