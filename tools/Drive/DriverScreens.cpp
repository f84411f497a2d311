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
    // The scene's start-up is given time to show something, since the dialog may need what it loads.
    constexpr int StartUpSeconds = 20;
    const auto showsSomething = [&] {
        return Get<IMenuStateChanger>().activeIndex() != Corvane::MenuDefine::emptyIndex ||
               Get<IModalStateChanger>().hasActive();
    };
    for (int frame = 0; frame < StartUpSeconds * options().fps && !showsSomething(); ++frame) Frames();

    WaitUntil([&] { return !Get<IModalStateChanger>().isReserved(); }, "another dialog to finish opening");
    Get<IModalStateChanger>().Push(modal);
    WaitFor(modal);
}

} // namespace Orlep
