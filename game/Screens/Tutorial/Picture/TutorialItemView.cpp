#include "game/Screens/Tutorial/Picture/TutorialItemView.h"

#include "engine/Ui/PageIndicator.h"
#include "game/Screens/Common/IPuzzleTutorialRepository.h"

#include <algorithm>
#include <stdexcept>

namespace Orlep {

namespace {

constexpr std::string_view Table = "Tutorial";

} // namespace

TutorialItemView::TutorialItemView(Node& node, Deps deps)
    : ITutorialModalViewBase(node), m_Deps(deps), m_Dots(Bind<Engine::PageIndicator>("PageDots")) {
    Listen(m_Button.onClick(), [this] { Advance(); });
    Listen(m_RightButton.onClick(), [this] { SetPage(m_Page + 1); });
    Listen(m_LeftButton.onClick(), [this] { SetPage(m_Page - 1); });
}

Task<> TutorialItemView::Open() {
    const std::string tutorial(NameOf(m_Deps.tutorialRepository.tutorialType()));
    m_Contents = m_Pictures;
    std::erase_if(m_Contents, [&](const Node* picture) { return picture->param<std::string>("tutorial") != tutorial; });
    if (m_Contents.empty()) throw std::out_of_range("The tutorial " + tutorial + " has no pictures");

    m_TitleText.SetEntry(std::string(Table), tutorial + "_Title");
    SetPage(0);
    co_await ModalViewBase::Open();
}

void TutorialItemView::Advance() {
    if (m_Page == lastPage())
        m_OnClick.Publish();
    else
        SetPage(m_Page + 1);
}

void TutorialItemView::SetPage(int page) {
    m_Page = std::clamp(page, 0, lastPage());
    m_LeftButton.node().SetActive(m_Page > 0);
    m_RightButton.node().SetActive(m_Page < lastPage());
    m_ButtonLabel.SetKey(m_Page < lastPage() ? "STR_NEXT" : "STR_OK");
    m_Dots.node().SetActive(lastPage() > 0);
    m_Dots.Show(m_Page, lastPage() + 1);

    const Node* shown = m_Contents[static_cast<size_t>(m_Page)];
    for (Node* picture : m_Pictures) picture->SetActive(picture == shown);
    m_InfoText.SetEntry(std::string(Table), shown->name());
}

} // namespace Orlep
