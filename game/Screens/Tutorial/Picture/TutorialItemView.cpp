/*
 * Shows the pictures of one tutorial and moves through them. The page table is read from the
 * layout during construction, Open picks the entry that matches the repository's request, and each
 * move goes through SetPage, which refreshes buttons, dots, picture and text together. SetPage and
 * lastPage read the active page, so Open must have chosen it before either runs.
 */
#include "game/Screens/Tutorial/Picture/TutorialItemView.h"

#include "engine/Ui/PageIndicator.h"
#include "game/Data/TutorialType.h"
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

std::vector<TutorialItemView::TutorialPage> TutorialItemView::ReadPages() const {
    std::vector<TutorialPage> pages;
    for (const LayoutElement& row : BindNode("PageList").rows()) {
        const auto type = row.Require<std::string>("type");
        // An unknown type name falls back to Empty, so the check below rejects it together with a
        // row that names Empty itself.
        TutorialPage& page = pages.emplace_back(MemberNamed<TutorialType>(type).value_or(TutorialType::Empty),
                                                row.Require<std::string>("title"));
        if (page.type == TutorialType::Empty) throw std::invalid_argument("A page names no tutorial: " + type);
        for (const LayoutElement& content : row.children())
            page.contentList.push_back(
                {&m_PageParent.Require(content.Require<std::string>("image")), content.Require<std::string>("text")});
        // SetPage needs at least one picture; with none, lastPage() would be -1.
        if (page.contentList.empty()) throw std::invalid_argument("The page of " + type + " has no pictures");
    }
    return pages;
}

Task<> TutorialItemView::Open() {
    const TutorialType tutorial = m_Deps.tutorialRepository.request().tutorialType;
    const auto page = std::ranges::find(m_PageList, tutorial, &TutorialPage::type);
    if (page == m_PageList.end()) throw std::out_of_range("The tutorial " + NameOf(tutorial) + " has no pictures");
    // The pointer stays valid because m_PageList is not changed after construction.
    m_ActivePage = &*page;

    m_TitleText.SetEntry(std::string(Table), m_ActivePage->titleLocalizeKey);
    SetPage(0);
    co_await ModalViewBase::Open();
}

void TutorialItemView::Advance() {
    // With three pictures lastPage() is 2: a tap on page 0 or 1 moves on, and a tap on page 2
    // reports that reading is finished.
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

    const TutorialContent& shown = m_ActivePage->contentList[static_cast<size_t>(m_Page)];
    // This runs over the whole parent, so pictures of other tutorials are switched off too.
    for (Node* picture : m_PageParent.children()) picture->SetActive(picture == shown.image);
    m_InfoText.SetEntry(std::string(Table), shown.localizeKey);
}

} // namespace Orlep
