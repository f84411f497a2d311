#include "game/Screens/Common/Interstitial/InterstitialView.h"

#include "engine/Core/Random.h"

#include <array>

namespace Orlep {
namespace {

struct Act {
    std::string_view state;
    std::string_view messageKey;
};

constexpr auto Acts = std::to_array<Act>({{"Grandma", "STR_INTERSTITIAL_01"}, {"Tobeli", "STR_INTERSTITIAL_02"}});

} // namespace

Task<> InterstitialView::Open() {
    node().MoveToFront();
    const Act act = m_Random.Pick(Acts);
    m_Message.SetKey(std::string(act.messageKey));
    co_await ViewBase::Open();
    Perform(act.state).Forget();
}

Task<> InterstitialView::Perform(std::string_view state) {
    // The act comes by itself, however long after the last tap, and the advertisement waits for its end.
    const FullRate watched = loop().HoldFullRate();
    co_await AnimationUtility::AnimationAsync(m_Animator, state);
    m_OnPlay.Publish();
}

} // namespace Orlep
