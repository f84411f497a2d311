#pragma once

#include "game/Screens/Common/ClosablePresenter.h"
#include "game/Screens/Title/SelfBanner/SelfBannerView.h"

namespace Orlep {

class ISelfBannerPresenter : public IClosablePresenter {};

class SelfBannerPresenter final : public ClosablePresenter<SelfBannerView, ISelfBannerPresenter> {
public:
    SelfBannerPresenter(FrameLoop& loop, IViewLoader& loader)
        : ClosablePresenter(loop, loader, "SelfBannerView", AfterClose::Dispose) {}
};

} // namespace Orlep
