#pragma once

// What a view's header needs.
#include "framework/Common/Refusal.h"
#include "framework/UI/ModalViewBase.h"
#include "game/Screens/Common/Screens.h"

namespace Orlep {

/// A view whose end is a line of the log, "Dispose": at its dialog's close, where the view goes then, or else with
/// its scene.
template <class View>
class LogsDispose : public View {
public:
    using View::View;

protected:
    void OnDestroy() override {
        this->loop().log().Info("Dispose");
        View::OnDestroy();
    }
};

} // namespace Orlep
