/*
 * Shows the offer and its follow-up question by switching between two page nodes. The view turns
 * the pages itself, while the play and final skip clicks go out as streams for others to act on.
 */
#pragma once

#include "framework/Audio/IAudioPlayer.h"
#include "game/Data/SoundNameKeys.h"
#include "game/Screens/Common/DismissibleView.h"
#include "game/Screens/Common/VideoButton.h"

namespace Orlep {

/// Two pages: the offer, and the question whether to pass it up for good.
class BonusStartView final : public DismissibleView {
public:
    struct Deps {
        IAudioPlayer& audio;
    };
    BonusStartView(Node& node, Deps deps) : DismissibleView(node) {
        // Both buttons feed one stream of bools, true for the question and false for the offer, so
        // sound and page follow from the same value.
        const auto turnPage = Merge(m_SkipButton.onClick().As(true), m_BackButton.onClick().As(false));
        Listen(turnPage, [this, deps](bool toQuestion) {
            deps.audio.PlaySE(toQuestion ? SoundNameKeys::seClick : SoundNameKeys::seCancel);
            ShowQuestion(toQuestion);
        });
    }

    Stream<> onPlay() { return m_PlayButton.button().onClick(); }
    Stream<> onSkip() { return m_NoPlayButton.onClick(); }

    Task<> Open() override { return RefuseOpenWithoutArguments(*this); }
    Task<> Open(bool hasAdSkip) {
        m_PlayButton.SetAdSkip(hasAdSkip);
        // The view may have been left on the question page when it last closed, so each opening
        // starts from the offer.
        ShowQuestion(false);
        return DismissibleView::Open();
    }

private:
    void ShowQuestion(bool show) {
        m_OfferPage.SetActive(!show);
        m_QuestionPage.SetActive(show);
    }

    Node& m_OfferPage = BindNode("OfferPage");
    VideoButton& m_PlayButton = Bind<VideoButton>("PlayButton");
    ButtonBase& m_SkipButton = Bind<ButtonBase>("SkipButton");
    Node& m_QuestionPage = BindNode("QuestionPage");
    ButtonBase& m_NoPlayButton = Bind<ButtonBase>("NoPlayButton");
    ButtonBase& m_BackButton = Bind<ButtonBase>("BackButton");
};

} // namespace Orlep
