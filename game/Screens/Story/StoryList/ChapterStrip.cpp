/*
 * Moves a row of chapter tabs and reports the one it stops at. Arrows, clicks on a tab and the end
 * of a drag all lead to SnapChapter, which tweens the scroll position and, on arrival, selects the
 * tab and publishes its chapter. Chapters count from 1 and m_ChapterButtons from 0, while the
 * scroll position runs from 0 at the first tab to 1 at the last.
 */
#include "game/Screens/Story/StoryList/ChapterStrip.h"

#include <cmath>

namespace Orlep {

namespace {

constexpr float SnapSeconds = 0.5F;

} // namespace

ChapterStrip::ChapterStrip(Node& node) : Component(node) {
    Listen(m_ChapterLeftButton.onClick(), [this] { SnapChapter(m_Selected - 1); });
    Listen(m_ChapterRightButton.onClick(), [this] { SnapChapter(m_Selected + 1); });
    // A running tween would otherwise go on writing the position against the finger.
    Listen(m_ChapterScrollRect.onBeginDrag(), [this] { CancelSnaps(); });
    Listen(m_ChapterScrollRect.onEndDrag(), [this] {
        m_PendingSnap.Clear();
        return SnapOnceSlow(m_PendingSnap);
    });
}

// The count must be at least 1, because Select looks up the last chapter's tab.
void ChapterStrip::CreateChapters(int count) {
    DestroyChapters();
    Node& content = m_ChapterScrollRect.content();
    const float width = m_ChapterScrollRect.viewportSize().x;
    for (int chapter = 1; chapter <= count; ++chapter) {
        auto& tab = m_ChapterTemplate.Instantiate(content).Add<StoryListChapterToggle>(chapter);
        // Half a viewport of margin lets the outer tabs reach the middle. With a viewport 1000
        // wide and tabs 300 apart, three tabs stand at 500, 800 and 1100 in a content 1600 wide,
        // which leaves 600 to scroll, two tab distances.
        tab.node().SetX(width / 2 + m_ChapterHorizontalDistance * static_cast<float>(chapter - 1));
        tab.Listen(tab.toggle().onClick(), [this, chapter] { SnapChapter(chapter); });
        m_ChapterButtons.push_back(&tab);
    }
    content.SetWidth(width + m_ChapterHorizontalDistance * static_cast<float>(count - 1));
    m_ChapterScrollRect.SetHorizontalPosition(1);
    Select(count);
}

void ChapterStrip::DestroyChapters() {
    // A tween that finished later would select a tab that is gone.
    CancelSnaps();
    m_ChapterButtons.clear();
    m_ChapterScrollRect.content().DestroyChildren();
}

void ChapterStrip::Select(int chapter) {
    m_Selected = chapter;
    m_ChapterButtons[chapter - 1]->toggle().SetOn(true);
    m_ChapterLeftButton.SetActive(chapter > 1);
    m_ChapterRightButton.SetActive(chapter < count());
}

void ChapterStrip::SnapChapter(int target) {
    CancelSnaps();
    if (m_ChapterButtons.empty()) return;
    // m_Selected changes only on arrival, so a second click on an arrow during a snap aims at the
    // same chapter again.
    const int chapter = std::clamp(target, 1, count());
    const float from = m_ChapterScrollRect.horizontalPosition();
    // Of four tabs, chapter 2 lies at 1/3. A lone tab stays where it is, which avoids dividing by
    // zero, and its arrival is still published.
    const float to = count() > 1 ? static_cast<float>(chapter - 1) / static_cast<float>(count() - 1) : from;
    const auto scrollTo = [this](float position) { m_ChapterScrollRect.SetHorizontalPosition(position); };
    m_Snap = Tweens::Value(node(), from, to, SnapSeconds, scrollTo).SetEase(Ease::OutQuart).OnComplete([this, chapter] {
        Select(chapter);
        m_OnSnapped.Publish(chapter);
    });
}

void ChapterStrip::CancelSnaps() {
    m_Snap.Kill();
    m_PendingSnap.Clear();
}

// Halves go to the even tab.
int ChapterStrip::GetNearest() const {
    // With four tabs, position 0.6 gives place 1.8, which rounds to 2 and so means chapter 3.
    const float place = m_ChapterScrollRect.horizontalPosition() * static_cast<float>(count() - 1);
    return static_cast<int>(std::nearbyint(place)) + 1;
}

Task<> ChapterStrip::SnapOnceSlow(TaskGroup& group) {
    co_await group.WaitUntil([this] { return std::abs(m_ChapterScrollRect.velocity().x) <= m_SnapSpeed; });
    // What is left of the drag's momentum must not pull against the tween.
    m_ChapterScrollRect.StopMovement();
    SnapChapter(GetNearest());
}

// Done on every late update, so the sizes follow drags and tweens alike. A tab in the middle has
// the template's size, and one that is a full tab distance away or more has the smallest.
void ChapterStrip::ApplyChapterScale() {
    const float center = m_ChapterScrollRect.node().screenPosition().x;
    for (StoryListChapterToggle* tab : m_ChapterButtons) {
        const float distance = std::abs(tab->node().screenPosition().x - center);
        tab->node().SetSize(
            Lerp(m_ChapterTemplate.size(), m_ChapterMinSize, Clamp01(distance / m_ChapterHorizontalDistance)));
    }
}

} // namespace Orlep
