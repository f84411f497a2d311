/*
 * Holds what video offers share: the text for videos left, the format of waiting times, and a
 * modal that starts a video on request and grants its reward while closing.
 */
#include "game/Screens/Shop/Rewards/VideoOffer.h"

#include "engine/Core/Format.h"

#include <chrono>

namespace Orlep {
namespace {

constexpr int VideosPerDay = 3;

} // namespace

void VideoOfferView::ShowVideosLeft(int count) {
    // Bound here and not as a member, since only layouts with a daily limit have this text.
    Bind<TextBase>("AdCount").SetText(Format("{0} / {1}", count, VideosPerDay));
    m_VideoButton.button().SetInteractable(count > 0);
}

std::string VideoOfferView::WaitText(double seconds) {
    // Rounding to milliseconds absorbs small float errors: 299.9999 gives "05:00", while 299.5
    // still gives "04:59".
    const std::chrono::hh_mm_ss wait(std::chrono::round<std::chrono::milliseconds>(Seconds(seconds)));
    const std::string text = Format("{0:00}:{1:00}", wait.minutes().count(), wait.seconds().count());
    return wait.is_negative() || wait.hours() < 1h ? text : Format("{0}:{1}", wait.hours().count(), text);
}

VideoOfferModal::VideoOfferModal(const RewardedVideoContext& videos, ModalIndex selfIndex,
                                 IVideoOfferPresenter& presenter)
    : ModalBase(videos.screen, selfIndex, presenter), m_Video(videos, selfIndex) {
    Listen(presenter.onClose(), [this] { Dismiss(); });
    Listen(presenter.onWatch(), [this] {
        PlayClick();
        m_Video.Start();
    });
}

Task<> VideoOfferModal::Close() {
    if (m_Video.TakeReward()) GrantReward();
    return ModalBase::Close();
}

} // namespace Orlep
