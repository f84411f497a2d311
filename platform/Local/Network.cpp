/*
 * Plays the part of a connection: a delay, then a failure if the device is offline or a fault
 * strikes. Request throws that failure, while Failure returns it to callers that report it
 * themselves.
 */
#include "platform/Local/Network.h"

#include "engine/Services/IDevice.h"

namespace Platform {

using namespace Engine;

Network::Network(FrameLoop& loop, const IDevice& device, Faults& faults)
    : Owner(loop), m_Device(device), m_Faults(faults) {}

Task<> Network::Wait() const {
    return Delay(Seconds(m_Faults.slowSeconds()));
}

std::optional<ServiceError> Network::Failure(Fault fault, const std::string& what) {
    // Being offline comes first, so no fault is asked about meanwhile.
    if (!isOnline()) return ServiceError(ServiceError::Network, what + " failed: the device is offline");
    if (m_Faults.Strikes(fault)) return ServiceError(ServiceError::Internal, what + " failed");
    return std::nullopt;
}

Task<> Network::Request(Fault fault, std::string what) {
    co_await Wait();
    if (const std::optional<ServiceError> error = Failure(fault, what)) throw *error;
}

Task<DependencyStatus> Network::CheckDependencies(Fault fault) {
    // Takes one frame, whatever the delay set for requests.
    co_await NextFrame();
    co_return m_Faults.Strikes(fault) ? DependencyStatus::Unavailable : DependencyStatus::Available;
}

bool Network::isOnline() const {
    return m_Device.isInternetReachable();
}

} // namespace Platform
