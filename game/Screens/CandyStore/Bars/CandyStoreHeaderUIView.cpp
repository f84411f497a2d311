#include "game/Screens/CandyStore/Bars/CandyStoreHeaderUIView.h"

#include "game/Data/PlayerData.h"
#include "game/Screens/Common/IShopRepository.h"

namespace Orlep {

// These subscriptions come before anyone else's, so they have run when a dialog is asked for.
CandyStoreHeaderUIView::CandyStoreHeaderUIView(Node& node, Deps deps) : ViewBase(node), m_Deps(deps) {
    Listen(m_CoinButton.onClick(), [this] { m_Deps.shop.Set({.defaultTab = ShopType::Coin}); });
    Listen(m_BalloonRewardButton.onClick(), [this] { m_BalloonTapPos = m_BalloonRewardButton.node().worldPosition(); });
}

Stream<ModalIndex> CandyStoreHeaderUIView::changeModalIndex() {
    return Merge(m_SettingButton.onClick().As(ModalIndex::Setting),
                 m_StaminaButton.onClick().As(ModalIndex::StaminaRecover), m_CoinButton.onClick().As(ModalIndex::Shop),
                 m_GrandmaRewardButton.onClick().As(ModalIndex::GrandmaReward),
                 m_BalloonRewardButton.onClick().As(ModalIndex::BalloonGet));
}

Task<> CandyStoreHeaderUIView::Open() {
    m_StaminaButton.SetInteractable(true);
    // Side by side, or the bar would slide in with a gap where the hearts belong.
    co_await WhenAll(ViewBase::Open(), m_StaminaView.Open());
    // Showing the bar has restarted its animators, and the offer may have come while it was hidden.
    SetCutin(m_WantsCutin);
}

Task<> CandyStoreHeaderUIView::Close() {
    m_CoinGenerator.CancelAndClear();
    return ViewBase::Close();
}

void CandyStoreHeaderUIView::UpdatePlayerData(const PlayerViewData& data) {
    m_CoinText.SetText(std::to_string(std::min(data.coin, PlayerViewData::s_CoinViewMax)));
    m_SpText.SetText(std::to_string(std::min(data.storyPoint, PlayerViewData::s_SpViewMax)));
}

void CandyStoreHeaderUIView::ChangeInOutButton(bool isIn) {
    m_EnterButton.SetActive(!isIn);
    m_ExitButton.SetActive(isIn);
}

void CandyStoreHeaderUIView::SetCutin(bool enable) {
    m_WantsCutin = enable;
    if (node().activeInHierarchy() && ShowAnim(m_GrandmaRewardAnim, enable))
        m_GrandmaRewardButton.SetInteractable(enable);
}

} // namespace Orlep
