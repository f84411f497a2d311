#pragma once

#include "framework/Common/Corvane.h"

namespace Corvane {

/// The device's back key. Every page move and dialog operation switches it off at its start and on at its end.
class IBackKeyController {
public:
    virtual ~IBackKeyController() = default;

    virtual Stream<> onBack() const = 0;
    virtual void Enable(bool enable) = 0;
};

} // namespace Corvane
