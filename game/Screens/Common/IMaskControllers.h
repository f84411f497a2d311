#pragma once

namespace Orlep {

/// A sheet over the screen that keeps touches from the game while it waits.
class IMaskController {
public:
    virtual ~IMaskController() = default;

    /// What was asked for last, also before Setup.
    virtual bool viewMask() const = 0;
    /// Creates the view if there is none. Until then nothing is blocked.
    virtual void Setup() = 0;
    virtual void On() = 0;
    virtual void Off() = 0;
};

/// Above everything and with a spinner, for calls to the back end.
class INetworkMaskController : public IMaskController {};

/// Invisible and among the dialogs, for a screen's own steps. A dialog that opens later lies in front of it.
class IManualModalMaskController : public IMaskController {};

} // namespace Orlep
