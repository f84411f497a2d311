#pragma once

namespace Engine {
class Container;
}

namespace Platform {

/// Registers the stand-ins for the hosted services, none of which reaches a network. The scope must offer the frame
/// loop, log, clock, assets, files, preferences, application, device, faults and world.
void RegisterStandIns(Engine::Container& scope);

} // namespace Platform
