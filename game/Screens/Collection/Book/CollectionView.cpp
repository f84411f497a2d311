/*
 * Lays the collection out as a horizontal strip of pages grouped by category, and moves between
 * them. Tabs, arrows, bar, drags and free scrolling all end in GoToPage, which clamps the target,
 * refreshes the controls and starts an animated move. The current page is the one being moved to,
 * not the place where the strip stands at that instant. Setup has to run first, since it counts
 * the pages and finds where each tab begins; Close destroys the pages, so the next Setup starts
 * with an empty strip.
 */
#include "game/Screens/Collection/Book/CollectionView.h"

#include "engine/Scene/Ease.h"
#include "game/Data/SoundNameKeys.h"
#include "game/Screens/Collection/Book/CollectionPage.h"

#include <algorithm>
#include <array>

namespace Orlep {

namespace {

constexpr float MoveSeconds = 0.5f;
constexpr std::array Tabs{CollectionCategory::Customer, CollectionCategory::Gacha, CollectionCategory::Letter};

} // namespace

CollectionView::CollectionView(Node& node, Deps deps) : LogsDispose(node), m_Deps(deps) {
    Listen(m_CustomerTab.onClick(), [this] { GoToPage(0); });
    Listen(m_GachaTab.onClick(), [this] { GoToPage(m_GachaPage); });
    Listen(m_LetterTab.onClick(), [this] { GoToPage(m_LetterPage); });
    Listen(m_NextArrow.onClick(), [this] { GoToPage(m_CurrentPage + 1); });
    Listen(m_PrevArrow.onClick(), [this] { GoToPage(m_CurrentPage - 1); });
    Listen(m_Scroll.onBeginDrag(), [this](const PointerEvent& event) { OnBeginDrag(event); });
    Listen(m_Scroll.onEndDrag(), [this](const PointerEvent& event) { OnEndDrag(event); });
    Listen(m_Scroll.onScrolled(), [this] {
        // Each scroll event outside a drag or page move restarts the wait, so the strip settles
        // only after scrolling has been quiet for the snap delay.
        if (!m_Scroll.isDragging() && !m_IsMoving) SnapAfterDelay(m_Snap.Restart()).Forget();
    });
    // A page move sets the bar as it goes, and must not be sent somewhere else by it.
    Listen(m_ScrollbarH.onValueChanged(), [this](float value) {
        // With 5 pages, a bar value of 0.5 gives 4 * 0.5 = 2, the third page.
        if (!m_IsMoving) GoToPage(RoundToInt(static_cast<float>(m_TotalPage - 1) * value));
    });
}

void CollectionView::Setup(const std::vector<CollectionData>& collectionList) {
    // Checked before anything is changed. An entry of another category would be counted in the
    // total but appear on no page.
    for (const CollectionData& entry : collectionList) {
        if (std::ranges::find(Tabs, entry.masterData.category) == Tabs.end())
            throw std::out_of_range(Format("The collection entry {0} belongs to no tab", entry.masterData.id));
    }
    m_CurrentPage = m_TotalPage = 0;
    AddPages(collectionList, CollectionCategory::Customer);
    // A tab begins where the pages so far end: after 3 customer pages this is 3, and 2 gacha pages
    // more make the letters begin at 5.
    m_GachaPage = m_TotalPage;
    AddPages(collectionList, CollectionCategory::Gacha);
    m_LetterPage = m_TotalPage;
    AddPages(collectionList, CollectionCategory::Letter);

    m_Scroll.content().SetWidth(pageWidth() * static_cast<float>(m_TotalPage));
    m_Scroll.SetHorizontalPosition(0);
    m_ScrollbarH.SetSteps(m_TotalPage);
    // The handle covers one page's share of the bar, 0.25 for 4 pages; the lower bound of 1 avoids
    // dividing by zero when there are no pages.
    m_ScrollbarH.SetHandleSize(1.f / static_cast<float>(std::max(m_TotalPage, 1)));
    ShowCount(collectionList);
    ShowPlace();
}

void CollectionView::AddPages(const std::vector<CollectionData>& collectionList, CollectionCategory category) {
    std::vector<CollectionData> entries = collectionList;
    std::erase_if(entries, [category](const CollectionData& entry) { return entry.masterData.category != category; });
    // With 14 entries and 6 slots, pages start at entries 0, 6 and 12, and the last is partly
    // filled. A category without entries adds no page.
    for (std::size_t start = 0; start < entries.size(); ++m_TotalPage) {
        auto& page = m_PageTemplate.Instantiate(m_Scroll.content()).Add<CollectionPage>();
        page.node().SetX(pageWidth() * static_cast<float>(m_TotalPage));
        page.Set(std::span(entries).subspan(start), pageWidth());
        page.Listen(page.onClick(), [this](int id) { m_OnClickItem.Publish(id); });
        start += page.itemNum();
    }
}

void CollectionView::ShowCount(const std::vector<CollectionData>& collectionList) {
    const auto owned = std::ranges::count_if(collectionList, &CollectionData::isOwned);
    m_CountText.SetText(Format("{0} / {1}", owned, collectionList.size()));
    m_CompleteButton.SetActive(owned == std::ssize(collectionList));
}

void CollectionView::UpdateTabNew(bool customer, bool gacha, bool letter) {
    m_CustomerTab.BindNode("TabMark").SetActive(customer);
    m_GachaTab.BindNode("TabMark").SetActive(gacha);
    m_LetterTab.BindNode("TabMark").SetActive(letter);
}

Task<> CollectionView::Close() {
    StopMoving();
    co_await ModalViewBase::Close();
    // Repeated because input during the closing animation can start another move or snap, which
    // must not run on after the pages are destroyed.
    StopMoving();
    m_Scroll.content().DestroyChildren();
}

void CollectionView::ShowPlace() {
    // With gacha pages from 3 and letters from 5, page 2 lights the customer tab, 3 and 4 the
    // gacha tab, and 5 the letter tab.
    ToggleBase& tab = m_CurrentPage >= m_LetterPage ? m_LetterTab
                      : m_CurrentPage < m_GachaPage ? m_CustomerTab
                                                    : m_GachaTab;
    tab.SetOnWithoutNotify(true);
    m_PrevArrow.SetActive(m_CurrentPage > 0);
    m_NextArrow.SetActive(m_CurrentPage < m_TotalPage - 1);
    // The reverse of the bar's listener: page 2 of 5 gives 2 / 4 = 0.5. Setting it without notice
    // keeps it from coming back as a page request.
    m_ScrollbarH.SetValueWithoutNotify(static_cast<float>(m_CurrentPage) /
                                       static_cast<float>(std::max(m_TotalPage - 1, 1)));
}

void CollectionView::OnBeginDrag(const PointerEvent& event) {
    // A running move or a waiting snap would pull the strip away from the finger.
    StopMoving();
    m_DragStartX = event.position.x;
}

void CollectionView::OnEndDrag(const PointerEvent& event) {
    const float distance = event.position.x - m_DragStartX;
    // With a threshold of 100, a drag of -150 goes one page on, 150 one page back, and 80 returns
    // to the current page. However long the drag, it turns one page at most.
    const int step = std::abs(distance) <= m_MinDragX ? 0 : distance < 0 ? 1 : -1;
    GoToPage(m_CurrentPage + step);
}

Task<> CollectionView::SnapAfterDelay(CancellationToken token) {
    co_await Delay(m_SnapDelay, token);
    GoToPage(GetNearestPage());
}

int CollectionView::GetNearestPage() const {
    // The content moves left as pages advance: at width 800 and x -1900 the result is 2.375,
    // rounded to page 2. GoToPage clamps a value beyond either end.
    return RoundToInt(-m_Scroll.content().position().x / pageWidth());
}

void CollectionView::GoToPage(int target) {
    // An empty last tab begins past the end: a letter start of 5 with 5 pages becomes 4, and
    // ShowPlace then lights the tab that page belongs to.
    target = std::clamp(target, 0, std::max(m_TotalPage - 1, 0));
    // Sound and decoration are kept for a real change of page. The move below runs regardless, so
    // a drag that was too short slides back.
    if (std::exchange(m_CurrentPage, target) != target) {
        m_Decoration.SetTrigger("PlayScroll");
        m_Deps.audio.PlaySE(SoundNameKeys::seCollectionPaging);
    }
    ShowPlace();
    // Must precede MovePage, which waits on the same task group; clearing afterwards would end the
    // new move as well.
    StopMoving();
    MovePage(m_Move).Forget();
}

Task<> CollectionView::MovePage(TaskGroup& move) {
    m_IsMoving = true;
    // The guard lowers the flag even when the move is cancelled, so the scroll and bar listeners
    // are not left ignoring input.
    const ScopeGuard stop([this] { m_IsMoving = false; });
    const float from = m_Scroll.content().position().x;
    const float to = -pageWidth() * static_cast<float>(m_CurrentPage);
    // The move starts where the page stands in the frame of the tap, and takes its first step in the next.
    m_Scroll.StopMovement();
    for (float seconds = 0; seconds < MoveSeconds;) {
        co_await move.NextFrame();
        seconds += loop().deltaTime();
        m_Scroll.StopMovement();
        // The clamp makes the last step land exactly on the page, even if the final frame
        // overshoots the duration.
        m_Scroll.content().SetX(Lerp(from, to, Evaluate(Ease::OutQuart, Clamp01(seconds / MoveSeconds))));
    }
}

void CollectionView::StopMoving() {
    m_Snap.Cancel();
    m_Move.Clear();
}

} // namespace Orlep
