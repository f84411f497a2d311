#pragma once

#include "game/Screens/Common/ClosablePresenter.h"
#include "game/Screens/Common/DismissibleView.h"
#include "game/Screens/Common/ModalBase.h"

namespace Orlep {

/// What the back key does to a dialog.
enum class BackKey {
    Closes,     ///< As it does to every dialog whose own rules say nothing else.
    LeavesOpen, ///< For a dialog whose rules say that the key does not close it.
};

/// The presenter of a dialog that asks nothing and answers nothing. It shows a layout and relays the way out of its
/// view: a `DismissibleView`'s cross, a tap beside it or its "CancelButton", unless the dialog's view does more.
template <class Interface = IClosablePresenter, class View = DismissibleView>
class NoticePresenter : public ClosablePresenter<View, Interface> {
public:
    NoticePresenter(FrameLoop& loop, IViewLoader& loader, std::string layout, AfterClose afterClose = AfterClose::Keep)
        : ClosablePresenter<View, Interface>(loop, loader, std::move(layout), afterClose) {}
};

/// A dialog that asks nothing and answers nothing. It leaves with the cancel sound by its view's way out, and by the
/// back key while it is in front unless its rules say otherwise.
class NoticeModal : public ModalBase {
public:
    NoticeModal(const ScreenContext& context, ModalIndex index, IClosablePresenter& presenter,
                BackKey back = BackKey::Closes)
        : ModalBase(context, index, presenter) {
        if (back == BackKey::Closes) {
            DismissOn(presenter.onClose());
        } else {
            Listen(presenter.onClose(), [this] { Dismiss(); });
        }
    }
};

} // namespace Orlep
