#pragma once

namespace Engine {

/// An entry point: the container that holds it creates it at the start and ticks it every frame.
class ITickable {
public:
    virtual ~ITickable() = default;
    virtual void Tick() = 0;
};

} // namespace Engine
