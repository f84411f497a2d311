/*
 * Defines the event interface: a name with parameters that each hold an integer, a double or a
 * text.
 */
#pragma once

#include "engine/Services/IHostedService.h"

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace Engine {

struct AnalyticsParameter {
    std::string name;
    std::variant<std::int64_t, double, std::string> value;

    // Compares the held type too: integer 1 differs from double 1.0.
    bool operator==(const AnalyticsParameter&) const = default;
};

/// Collects named events. Never throws.
class IAnalyticsService : public IHostedService {
public:
    virtual void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters = {}) = 0;
};

} // namespace Engine
