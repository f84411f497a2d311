#pragma once

#include "engine/Core/Task.h"

#include <string_view>

namespace Engine {

enum class DependencyStatus { Available, Unavailable };

constexpr std::string_view ToString(DependencyStatus status) {
    return status == DependencyStatus::Available ? "Available" : "Unavailable";
}

/// A service whose client must find what it depends on before it is used.
class IHostedService {
public:
    virtual ~IHostedService() = default;

    virtual Task<DependencyStatus> CheckDependencies() = 0;
};

} // namespace Engine
