/*
 * Abstract source of a time step, given as a float.
 */
#pragma once

namespace Corvane {

class ITimer {
public:
    virtual ~ITimer() = default;
    virtual float deltaTimeMillisecond() const = 0;
};

} // namespace Corvane
