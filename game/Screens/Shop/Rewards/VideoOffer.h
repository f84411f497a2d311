#pragma once

// What the dialogs share that offer one reward for a video and grant it as they close. The back key leaves them open.

#include "game/Screens/Common/DismissibleView.h"
#include "game/Screens/Common/ModalBase.h"
#include "game/Screens/Common/Presenters.h"
#include "game/Screens/Common/RewardedVideo.h"
#include "game/Screens/Common/VideoButton.h"

namespace Orlep {

class VideoOfferView : public DismissibleView {
public:
    using DismissibleView::DismissibleView;

    Stream<> onWatch() { return m_VideoButton.button().onClick(); }

protected:
    VideoButton& videoButton() const { return m_VideoButton; }
    /// For an offer with a daily limit, whose layout has the text "AdCount". With none left the button is off.
    void ShowVideosLeft(int count);
    /// "04:59", or from one hour on "1:05:00". It shows no sign.
    static std::string WaitText(double seconds);

private:
    VideoButton& m_VideoButton = Bind<VideoButton>("VideoButton");
};

class IVideoOfferPresenter : public IPresenter {
public:
    virtual Stream<> onClose() = 0;
    virtual Stream<> onWatch() = 0;
};

/// Keeps its view between openings. `Interface` derives from IVideoOfferPresenter.
template <class View, class Interface>
class VideoOfferPresenter : public Presenter<View, Interface> {
public:
    VideoOfferPresenter(FrameLoop& loop, IViewLoader& loader, std::string viewAssetName)
        : Presenter<View, Interface>(loop, loader, std::move(viewAssetName), AfterClose::Keep) {}

    Stream<> onClose() final { return this->Relay(&View::onClose); }
    Stream<> onWatch() final { return this->Relay(&View::onWatch); }
};

class VideoOfferModal : public ModalBase {
public:
    Task<> Close() final;

protected:
    VideoOfferModal(const RewardedVideoContext& videos, ModalIndex selfIndex, IVideoOfferPresenter& presenter);

    bool hasAdSkip() const { return m_Video.hasAdSkip(); }

private:
    virtual void GrantReward() = 0;

    RewardedVideo m_Video;
};

} // namespace Orlep
