/*
 * Connects the balloon dialog to its view by passing on the coin count and the ad skip flag. The
 * modal calls the presenter's Open with both values, and the view writes them into its widgets
 * before it opens.
 */
#pragma once

#include "game/Screens/Shop/Rewards/VideoOffer.h"

namespace Orlep {

class BalloonGetView final : public VideoOfferView {
public:
    using VideoOfferView::VideoOfferView;

    // An Open without values would show no proper coin count, so the view and the presenter both
    // refuse it.
    Task<> Open() override { return RefuseOpenWithoutArguments(*this); }
    Task<> Open(int coinNum, bool hasAdSkip) {
        m_Coins.SetText(std::to_string(coinNum));
        videoButton().SetAdSkip(hasAdSkip);
        return VideoOfferView::Open();
    }

private:
    TextBase& m_Coins = Bind<TextBase>("Coins");
};

class IBalloonGetPresenter : public IVideoOfferPresenter {
public:
    using IPresenter::Open;
    virtual Task<> Open(int coinNum, bool hasAdSkip) = 0;
};

class BalloonGetPresenter final : public VideoOfferPresenter<BalloonGetView, IBalloonGetPresenter> {
public:
    BalloonGetPresenter(FrameLoop& loop, IViewLoader& loader) : VideoOfferPresenter(loop, loader, "BalloonGetView") {}

    Task<> Open() override { return RefuseOpenWithoutArguments(*this); }
    Task<> Open(int coinNum, bool hasAdSkip) override { return OpenView(coinNum, hasAdSkip); }
};

} // namespace Orlep
