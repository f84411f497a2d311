#include "game/Screens/Title/SelfBanner/SelfBanner.h"

#include "game/Screens/Title/SelfBanner/SelfBannerPresenter.h"
#include "game/Services/IAdManager.h"

namespace Orlep {

SelfBanner::SelfBanner(const ScreenContext& context, ISelfBannerPresenter& presenter, IAdManager& ads)
    : ModalBase(context, ModalIndex::SelfBanner, presenter), m_Ads(ads) {
    Listen(closeOrBack(presenter.onClose()), [this] {
        modals().Pop();
        m_OnClose.Publish();
    });
}

// The banner cannot move with its frame, so it shows only while the frame is at rest.
Task<> SelfBanner::Begin() {
    co_await ModalBase::Begin();
    m_Ads.ViewSelfBanner();
}

Task<> SelfBanner::Close() {
    m_Ads.DestroySelfBanner();
    return ModalBase::Close();
}

} // namespace Orlep
