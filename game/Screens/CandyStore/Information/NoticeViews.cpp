/*
 * Drives notices that pass over the screen and remove themselves. The base class watches the
 * animator and destroys the node after the last state; the subclasses fill in words and picture,
 * and the card for a first visit may open a dialog as it ends.
 */
#include "game/Screens/CandyStore/Information/NoticeViews.h"

#include "framework/Common/IModalStateChanger.h"
#include "game/Data/ModalIndex.h"
#include "game/Player/ICollectionManager.h"
#include "game/Services/LoadUtility.h"

namespace Orlep {
namespace {

constexpr int FrontOrder = 200;

} // namespace

NoticeView::NoticeView(Node& node, std::string lastState) : Component(node), m_LastState(std::move(lastState)) {
    m_Animator.Play("MoveIn");
}

void NoticeView::OnUpdate() {
    // Both tests are needed: an earlier state can also reach 1, the end of its pass, before the
    // last one has begun.
    if (!m_Animator.IsInState(m_LastState) || m_Animator.normalizedTime() < 1) return;
    OnFinished();
    node().Destroy();
}

void AnnouncementView::Init(const CommonTextData& data) {
    m_Text.SetKey(data.textKey, data.num);
    // These two are raised under a dialog or an effect, which must not hide them.
    if (data.textKey == GachaCompleteKey || data.textKey == ShuffleKey) node().SetSorting("FrontUI", FrontOrder);
}

void NewCustomerStoryInformationView::Init(const CustomerMasterData& data) {
    m_Name.SetEntry("CharName", data.name);
    LoadUtility::LoadCustomerImage(m_Icon, data.imageId, data.seasonList.at(0));
}

void NewCustomerInformationView::OnFinished() {
    if (m_Deps.collection.IsCompleted() && !m_Deps.collection.isViewedComplete())
        m_Deps.modals.Push(ModalIndex::CollectionComplete);
}

} // namespace Orlep
