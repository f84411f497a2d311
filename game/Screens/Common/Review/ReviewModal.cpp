/*
 * The buttons and the back key meet in Answer, which publishes the choice and then pops the
 * dialog; the back key plays no sound here. The title flag has to be set before Begin, which hands
 * it to the presenter.
 */
#include "game/Screens/Common/Review/ReviewModal.h"

#include "game/Data/IRemoteConfig.h"
#include "game/Screens/Common/Review/ReviewPresenter.h"

namespace Orlep {

ReviewModal::ReviewModal(const ScreenContext& context, IReviewPresenter& presenter, const IRemoteConfig& remoteConfig)
    : ModalBase(context, ModalIndex::ReviewModal, presenter), m_Presenter(presenter) {
    Listen(presenter.select(), [this](SelectReviewType answer) {
        audio().PlaySE(answer == SelectReviewType::Start ? SoundNameKeys::seClick : SoundNameKeys::seCancel);
        Answer(answer);
    });
    Listen(onBack(), [this] { Answer(SelectReviewType::Postpone); });
    // Until the remote value is ready, the default of 30 stages stands.
    m_RemoteReady = remoteConfig.WhenReady(
        [this, &remoteConfig] { m_ShowCountByPuzzle = remoteConfig.GetInt("REVIEW_PUZZLE_COUNT"); });
}

Task<> ReviewModal::Begin() {
    return m_Presenter.Open(m_IsTitle);
}

void ReviewModal::Answer(SelectReviewType answer) {
    m_Select.Publish(answer);
    modals().Pop();
}

} // namespace Orlep
