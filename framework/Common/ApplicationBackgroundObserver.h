/*
 * Merges the application's pause and focus events into one observable background flag, which
 * follows whichever event came last.
 */
#pragma once

#include "engine/Services/IApplication.h"
#include "framework/Common/IApplicationBackgroundObserver.h"

namespace Corvane {

class ApplicationBackgroundObserver final : public Owner, public IApplicationBackgroundObserver {
public:
    ApplicationBackgroundObserver(FrameLoop& loop, IApplication& application) : Owner(loop) {
        Listen(application.onPause(), [this](bool paused) { ChangeBackgroundStatus(paused); });
        // Focus has the opposite sense to pause: losing it arrives as false and is reported as
        // true.
        Listen(application.onFocus(), [this](bool focused) { ChangeBackgroundStatus(!focused); });
    }

    const ReactiveProperty<bool>& isBackground() const override { return m_IsBackground; }

private:
    void ChangeBackgroundStatus(bool isBackground) { m_IsBackground.Set(isBackground); }

    ReactiveProperty<bool> m_IsBackground;
};

} // namespace Corvane
