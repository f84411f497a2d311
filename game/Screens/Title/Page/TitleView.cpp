/*
 * Turns button clicks into streams, sounds and an opened web page, and runs the opening and
 * closing animations. The dialog buttons share one stream of modal indices: a click on
 * m_SettingButton, for instance, yields ModalIndex::Setting.
 */
#include "game/Screens/Title/Page/TitleView.h"

#include "engine/Services/IDevice.h"
#include "engine/Services/Settings.h"
#include "game/Data/SoundNameKeys.h"

namespace Orlep {

TitleView::TitleView(Node& node, Deps deps) : Component(node), m_Deps(deps) {
    // Contact and recommend clicks are not part of this merge, so they make no click sound here.
    Listen(Merge(onStartObserve(), changeModalIndex().AsSignal()),
           [this] { m_Deps.audio.PlaySE(SoundNameKeys::seClick); });
    Listen(m_RecommendButton.onClick(), [this] { m_Deps.device.OpenUrl(m_Deps.settings.GetString("otherAppsUrl")); });
}

Stream<ModalIndex> TitleView::changeModalIndex() {
    return Merge(m_SettingButton.onClick().As(ModalIndex::Setting), m_LanguageButton.onClick().As(ModalIndex::Language),
                 m_StaffRollButton.onClick().As(ModalIndex::StaffRoll),
                 m_MigrationButton.onClick().As(ModalIndex::MigrationTop));
}

void TitleView::SetUserId(const std::string& userId) {
    m_UserIdText.SetText(userId);
    m_UserIdRoot.SetActive(!userId.empty());
}

Task<> TitleView::Open() {
    node().MoveToBack();
    SetActive(true);
    co_await PlayAnimation("MoveIn");
    co_await Delay(1s);
    m_Deps.audio.PlayBGM(SoundNameKeys::bgmTitle).Forget();
}

Task<> TitleView::Close() {
    co_await PlayAnimation("MoveOut");
    // Only after the animation, or the view would vanish before it has moved out.
    SetActive(false);
}

// The name is taken by value, so the coroutine owns it across its wait.
Task<> TitleView::PlayAnimation(std::string animationName) {
    m_Fade.SetActive(true);
    co_await AnimationUtility::AnimationAsync(m_Animator, animationName);
    m_Fade.SetActive(false);
}

} // namespace Orlep
