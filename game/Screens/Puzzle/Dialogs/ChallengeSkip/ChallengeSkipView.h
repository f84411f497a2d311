/*
 * Shows the challenge skip offer, whose video button must be told before opening whether the
 * player has an ad skip; the Open without arguments is therefore refused.
 */
#pragma once

#include "game/Screens/Common/DismissibleView.h"
#include "game/Screens/Common/VideoButton.h"

namespace Orlep {

class ChallengeSkipView final : public DismissibleView {
public:
    using DismissibleView::DismissibleView;

    Stream<> onSkip() { return m_SkipButton.button().onClick(); }

    Task<> Open() override { return RefuseOpenWithoutArguments(*this); }
    Task<> Open(bool hasAdSkip) {
        m_SkipButton.SetAdSkip(hasAdSkip);
        return DismissibleView::Open();
    }

private:
    VideoButton& m_SkipButton = Bind<VideoButton>("SkipButton");
};

} // namespace Orlep
