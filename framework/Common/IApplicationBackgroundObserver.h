#pragma once

#include "framework/Common/Corvane.h"

namespace Corvane {

class IApplicationBackgroundObserver {
public:
    virtual ~IApplicationBackgroundObserver() = default;

    /// True while the app is paused or out of focus. Each change is published once.
    virtual const ReactiveProperty<bool>& isBackground() const = 0;
};

} // namespace Corvane
