/*
 * Builds one bubble for each logged line and scrolls to the newest. Set keeps the lines, so that a
 * change of the title's text, taken as the sign of another language, can rebuild the list from
 * them.
 */
#include "game/Screens/Story/Log/StoryLogView.h"

#include "game/Screens/Story/StoryTables.h"
#include "game/Services/ILocalizeController.h"
#include "game/Services/LoadUtility.h"

namespace Orlep {

void StoryLogContent::Set(const StoryLogData& data) {
    if (m_Icon && data.characterId > 0) LoadUtility::LoadStoryCharacterIcon(*m_Icon, data.characterId);
    if (m_NameText && !data.name.empty()) m_NameText->SetEntry(StoryTables::characterNames, data.name);
    m_Text.SetEntry(data.localizeTableName, data.text);
}

StoryLogView::StoryLogView(Node& node, Deps deps) : ModalViewBase(node), m_Deps(deps) {
    Listen(Bind<TextBase>("Title").onTextUpdated(), [this](const std::string& title) { ResetLocalize(title); });
}

void StoryLogView::Set(std::vector<StoryLogData> logDataList) {
    m_LogDataListCache = std::move(logDataList);
    m_LayoutGroup.DestroyChildren();
    for (const StoryLogData& data : m_LogDataListCache) CreateEntry(data);
    ScrollToNewest().Forget();
}

void StoryLogView::ResetLocalize(const std::string& text) {
    m_Deps.logger.Log("StoryLogView ResetLocalize : " + text);
    // The parameter is taken by value, so the cache is copied before Set moves the copy back into
    // it.
    Set(m_LogDataListCache);
}

void StoryLogView::CreateEntry(const StoryLogData& data) {
    if (data.side == TalkData::Side::Empty)
        throw std::invalid_argument(
            Format("不明なサイド値が指定されています {0} {1} {2}", NameOf(data.side), data.name, data.text));
    const std::string text = m_Deps.localize.GetEntry(data.localizeTableName, data.text);
    m_Templates.Instantiate(data.side, text, m_LayoutGroup).Add<StoryLogContent>().Set(data);
}

Task<> StoryLogView::ScrollToNewest() {
    // The position is set a frame after the entries are made, not in the same one; 0 is the end
    // where the newest line stands.
    co_await NextFrame();
    m_ScrollRect.SetVerticalPosition(0);
}

} // namespace Orlep
