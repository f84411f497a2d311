/*
 * Shows the coin price, the videos left and the time to the next recovery. Open sets everything
 * once, and UpdateView then refreshes what changes while the dialog is up.
 */
#pragma once

#include "game/Screens/Shop/Rewards/VideoOffer.h"

namespace Orlep {

class StaminaRecoverView final : public VideoOfferView {
public:
    using VideoOfferView::VideoOfferView;

    Stream<> onRecoverCoin() { return m_CoinButton.onClick(); }

    Task<> Open() override { return RefuseOpenWithoutArguments(*this); }
    Task<> Open(int coinNum, bool hasAdSkip, bool isFull, float recoverTime, int adCount) {
        m_CoinCost.SetText(std::to_string(coinNum));
        videoButton().SetAdSkip(hasAdSkip);
        ShowVideosLeft(adCount);
        // Must follow ShowVideosLeft, which switches the video button on or off by the count
        // alone. The other way round, full stamina with 2 videos left would leave the button on.
        UpdateView(isFull, recoverTime);
        return VideoOfferView::Open();
    }

    /// A video button that is off stays off until the next opening.
    void UpdateView(bool isFull, float recoverTime) {
        m_RecoverTime.SetText(WaitText(recoverTime));
        m_CoinButton.SetInteractable(!isFull);
        if (isFull) videoButton().button().SetInteractable(false);
    }

private:
    ButtonBase& m_CoinButton = Bind<ButtonBase>("CoinButton");
    TextBase& m_CoinCost = Bind<TextBase>("CoinButton/Price");
    TextBase& m_RecoverTime = Bind<TextBase>("RecoverTime");
};

} // namespace Orlep
