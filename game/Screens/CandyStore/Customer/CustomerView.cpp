/*
 * Dresses a customer's figure, starts its walk and turns a pointer's entry into a payment. The
 * state decides whether a touch counts: Empty merely logs it, and Leave ignores it. Enter must
 * come before Leave, since the way out uses the motion made there.
 */
#include "game/Screens/CandyStore/Customer/CustomerView.h"

#include "engine/Core/Format.h"

namespace Orlep {

void CustomerView::SetSeason(Season season) {
    const auto found = std::ranges::find(m_SpriteList, NameOf(season), &Node::name);
    if (found == m_SpriteList.end())
        m_Deps.logger.Log(Format("お客に指定された季節が設定されていません：{0}, {1}", node().name(), NameOf(season)));
    // A season without clothes falls back to the first sprite, so the list must not be empty:
    // at(0) would throw.
    const Node* worn = found == m_SpriteList.end() ? m_SpriteList.at(0) : *found;
    for (Node* sprite : m_SpriteList) sprite->SetActive(sprite == worn);
}

void CustomerView::Enter(const CustomerMasterData& kind, const CustomerArea& area) {
    m_Motion = node().Add<CustomerMotion>(kind, area, m_Deps.parameter);
    m_Motion->Visit().Forget();
}

void CustomerView::Leave() {
    // A repeated call finds the state already at Leave and starts no second walk.
    if (std::exchange(m_State, State::Leave) != State::Leave) WalkOut().Forget();
}

void CustomerView::OnPointerEnter(const PointerEvent& event) {
    if (m_State == State::Leave || event.pointerId != 0) return;
    if (m_State == State::Empty) return m_Deps.logger.Log("CustomerState=Empty");

    // Composed before the payment is published, so the log shows the figure as it was when
    // touched, whatever the subscribers do to it.
    const Vec2 position = node().worldPosition();
    const std::string line = Format("Tap Customer: {0}, pos=({1:F2}, {2:F2}), parent={3}", node().name(), position.x,
                                    position.y, node().parent()->name());
    m_OnPayment.Publish(event.position);
    m_Deps.logger.Log(line);
}

Task<> CustomerView::WalkOut() {
    m_Motion->Stop();
    co_await m_Motion->GoOut();
    m_OnLeave.Publish();
    node().Destroy();
}

} // namespace Orlep
