/*
 * Turns three buttons into one stream of answers and picks one of two texts by its key. The
 * constructor chooses no text, so Set has to run on a new view before it is shown.
 */
#pragma once

#include "game/Screens/Common/Review/IReviewChecker.h"
#include "game/Screens/Common/Views.h"

namespace Orlep {

class ReviewView final : public ModalViewBase {
public:
    using ModalViewBase::ModalViewBase;

    Stream<SelectReviewType> select() {
        return Merge(m_PostponeButton.onClick().As(SelectReviewType::Postpone),
                     m_StartButton.onClick().As(SelectReviewType::Start),
                     m_RejectButton.onClick().As(SelectReviewType::Reject));
    }

    void Set(bool isTitle) { m_Text.SetKey(isTitle ? "STR_REVIEW_REQUEST_DESC02" : "STR_REVIEW_REQUEST_DESC01"); }

private:
    ButtonBase& m_PostponeButton = Bind<ButtonBase>("PostponeButton");
    ButtonBase& m_StartButton = Bind<ButtonBase>("StartButton");
    ButtonBase& m_RejectButton = Bind<ButtonBase>("RejectButton");
    TextBase& m_Text = Bind<TextBase>("RequestText");
};

} // namespace Orlep
