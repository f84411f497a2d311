#pragma once

#include "game/Screens/Common/ModalBase.h"

namespace Orlep {

class IAdManager;
class ISelfBannerPresenter;

class ISelfBanner {
public:
    virtual ~ISelfBanner() = default;

    /// Published just after the pop is requested.
    virtual Stream<> onClose() const = 0;
};

/// Shows the house advertisement that the title has loaded, and destroys it as it closes.
class SelfBanner final : public ModalBase, public ISelfBanner {
public:
    SelfBanner(const ScreenContext& context, ISelfBannerPresenter& presenter, IAdManager& ads);

    Stream<> onClose() const override { return m_OnClose; }
    Task<> Begin() override;
    Task<> Close() override;

private:
    IAdManager& m_Ads;
    Subject<> m_OnClose;
};

} // namespace Orlep
