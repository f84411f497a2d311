#pragma once

#include "game/Screens/Common/Notice.h"

namespace Orlep {

class IOfflinePresenter : public IClosablePresenter {};

class OfflinePresenter final : public NoticePresenter<IOfflinePresenter> {
public:
    OfflinePresenter(FrameLoop& loop, IViewLoader& loader) : NoticePresenter(loop, loader, "OfflineView") {}
};

/// Says that what the player asked for needs the network. Its rules leave it open to the back key.
class OfflineModal final : public NoticeModal {
public:
    OfflineModal(const ScreenContext& context, IOfflinePresenter& presenter)
        : NoticeModal(context, ModalIndex::Offline, presenter, BackKey::LeavesOpen) {}
};

} // namespace Orlep
