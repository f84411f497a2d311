#pragma once

#include "game/Screens/Common/Notice.h"

namespace Orlep {

class ISelfBannerPresenter : public IClosablePresenter {};

/// Its view is a frame round the middle of the screen, where the advertising network puts its banner, and each showing
/// builds a new one.
class SelfBannerPresenter final : public NoticePresenter<ISelfBannerPresenter> {
public:
    SelfBannerPresenter(FrameLoop& loop, IViewLoader& loader)
        : NoticePresenter(loop, loader, "SelfBannerView", AfterClose::Dispose) {}
};

} // namespace Orlep
