/*
 * Serves two sides: the dialog stack sees a modal, and the rules in Review see a checker, to which
 * they give the title flag and from which they take the answers and the stage count.
 */
#pragma once

#include "game/Screens/Common/ModalBase.h"
#include "game/Screens/Common/Review/IReviewChecker.h"

namespace Orlep {

class IRemoteConfig;
class IReviewPresenter;

/// Asks for a rating in the app store. The back key postpones.
class ReviewModal final : public ModalBase, public IReviewChecker {
public:
    ReviewModal(const ScreenContext& context, IReviewPresenter& presenter, const IRemoteConfig& remoteConfig);

    Stream<SelectReviewType> select() override { return m_Select; }
    bool isTitle() const override { return m_IsTitle; }
    void SetIsTitle(bool isTitle) override { m_IsTitle = isTitle; }
    int showCountByPuzzle() const override { return m_ShowCountByPuzzle; }

    Task<> Begin() override;

private:
    static constexpr int DefaultShowCount = 30;

    void Answer(SelectReviewType answer);

    // Hides the base's private member of the same name, whose type, IPresenter, lacks the Open
    // that takes the title flag.
    IReviewPresenter& m_Presenter;
    Subject<SelectReviewType> m_Select;
    bool m_IsTitle = false;
    int m_ShowCountByPuzzle = DefaultShowCount;
    Subscription m_RemoteReady;
};

} // namespace Orlep
