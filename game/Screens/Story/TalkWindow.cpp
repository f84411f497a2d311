/*
 * Shows or hides a talk window and hands its line to the typewriter, which types it out as the
 * frames pass.
 */
#include "game/Screens/Story/TalkWindow.h"

#include "game/Data/MasterData.h"
#include "game/Screens/Story/StoryTables.h"

namespace Orlep {

void TalkWindow::Set(const TalkData& data, int chapterId) {
    SetText(data.talk, chapterId);
}

void TalkWindow::SetText(std::string text, int chapterId) {
    SetAcitveWindow(!text.empty());
    if (text.empty()) return;
    if (chapterId != 0) m_Text.SetEntry(StoryTables::OfChapter(chapterId), "");
    m_Typewriter.Start(std::move(text));
}

void TalkWindow::SetAcitveWindow(bool activeState) {
    m_Window.SetActive(activeState);
    m_Text.SetActive(activeState);
    if (m_Arrow) m_Arrow->SetActive(activeState);
}

// Leaves the window's visibility and its table as they are, unlike SetText.
void TalkWindow::ChangeLocalize(std::string text) {
    m_Typewriter.Start(std::move(text));
    m_Typewriter.Complete();
}

} // namespace Orlep
