#pragma once

#include <string_view>

namespace Engine {

/// Links an install to the milestones that its player reaches. Never throws.
class IAttributionService {
public:
    virtual ~IAttributionService() = default;

    /// Connects as an install from the platform's own store.
    virtual void Connect(std::string_view serviceKey) = 0;
    virtual void SendEvent(std::string_view name) = 0;
};

} // namespace Engine
