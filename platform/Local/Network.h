#pragma once

#include "engine/Core/Owner.h"
#include "engine/Services/IHostedService.h"
#include "engine/Services/ServiceError.h"
#include "platform/Local/Faults.h"

#include <string>

namespace Engine {
class IDevice;
}

namespace Platform {

/// What the stand-ins have in place of a network: answers come late, and fail offline or when a fault says so.
class Network : public Engine::Owner {
public:
    Network(Engine::FrameLoop& loop, const Engine::IDevice& device, Faults& faults);

    /// Lasts until the next frame, or longer while services are slow.
    Engine::Task<> Wait() const;

    /// An error about the named thing, when offline or when the fault strikes.
    std::optional<Engine::ServiceError> Failure(Fault fault, const std::string& what);

    /// Waits, then throws the failure if there is one.
    Engine::Task<> Request(Fault fault, std::string what);

    /// A client's own check, which needs no connection.
    Engine::Task<Engine::DependencyStatus> CheckDependencies(Fault fault);

    bool isOnline() const;
    Faults& faults() { return m_Faults; }

private:
    const Engine::IDevice& m_Device;
    Faults& m_Faults;
};

} // namespace Platform
