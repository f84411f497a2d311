#pragma once

#include "game/Screens/Common/Presenters.h"

namespace Orlep {

/// The presenter of a dialog that can be asked to close.
class IClosablePresenter : public IPresenter {
public:
    virtual Stream<> onClose() = 0;
};

/// Relays its view's `onClose`.
template <class View, class Interface>
class ClosablePresenter : public Presenter<View, Interface> {
public:
    using Presenter<View, Interface>::Presenter;

    Stream<> onClose() override { return this->Relay(&View::onClose); }
};

} // namespace Orlep
