#pragma once

namespace Orlep {

/// How often this run of the app has passed the title, into the game or by an account deletion. It is never saved.
class ITitleCounter {
public:
    virtual ~ITitleCounter() = default;

    virtual int count() const = 0;
    virtual void Increase() = 0;
};

} // namespace Orlep
