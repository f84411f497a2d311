#include "tools/Drive/Driver.h"

#include "engine/Core/Format.h"
#include "framework/Common/IMenuStateChanger.h"
#include "framework/Common/IModalStateChanger.h"

namespace Orlep {

using Corvane::IMenuStateChanger;
using Corvane::IModalStateChanger;

// Each condition looks its services up afresh, since the scene may change while it waits.

void Driver::WaitFor(MenuIndex menu) {
    const auto isActive = [&] {
        const auto* menus = scope().Find<IMenuStateChanger>();
        const auto* modals = scope().Find<IModalStateChanger>();
        return menus && menus->activeIndex() == menu && !(modals && (modals->hasActive() || modals->isReserved()));
    };
    WaitUntil(isActive, Engine::Format("page {0} without a dialog", menu));
}

void Driver::WaitFor(ModalIndex modal) {
    const auto isInFront = [&] {
        const auto* modals = scope().Find<IModalStateChanger>();
        return modals && modals->activeIndex() == modal && !modals->isReserved();
    };
    WaitUntil(isInFront, Engine::Format("dialog {0}", modal));
}

void Driver::Open(ModalIndex modal) {
    // A page may itself be waiting for a dialog while it opens.
    const auto isReady = [&] {
        const IModalStateChanger& modals = Get<IModalStateChanger>();
        const bool hasPage = Get<IMenuStateChanger>().activeIndex() != Corvane::MenuDefine::emptyIndex;
        return (hasPage || modals.hasActive()) && !modals.isReserved();
    };
    WaitUntil(isReady, "a page to open the dialog on");
    Get<IModalStateChanger>().Push(modal);
    WaitFor(modal);
}

} // namespace Orlep
