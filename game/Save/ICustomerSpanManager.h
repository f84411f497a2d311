#pragma once

#include "game/Data/CustomerData.h"

#include <optional>

namespace Orlep {

/// The timer that brings the next customer.
class ICustomerSpanManager {
public:
    virtual ~ICustomerSpanManager() = default;

    virtual const CustomerSpanData& customerSpanData() const = 0;
    /// Without a record, the wait that is running goes on.
    virtual void Load(const std::optional<CustomerSpanData>& saveData) = 0;

    /// Counts this frame down. True when the wait has run out, which starts the next.
    virtual bool UpdateSpanTime() = 0;
    virtual void AddCustomerCount() = 0;
};

} // namespace Orlep
