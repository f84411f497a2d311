/*
 * Moves the help pages by arrow taps, plays a sound when the page changes, and shows just the
 * arrows that lead somewhere.
 */
#include "game/Screens/Settings/Help/HelpView.h"

#include "game/Data/SoundNameKeys.h"

namespace Orlep {

HelpPagesView::HelpPagesView(Node& node, Deps deps) : ViewBase(node) {
    Listen(m_NextArrowButton.onClick(), [this] { m_ScrollSnap.GoToPage(m_ScrollSnap.currentPage() + 1); });
    Listen(m_PrevArrowButton.onClick(), [this] { m_ScrollSnap.GoToPage(m_ScrollSnap.currentPage() - 1); });
    Listen(m_ScrollSnap.onPageChanged(), [deps] { deps.audio.PlaySE(SoundNameKeys::seHelpPaging); });
}

// With 3 pages, page 0 hides the previous arrow and page 2 the next.
void HelpPagesView::UpdateArrow() {
    m_PrevArrowButton.SetActive(m_ScrollSnap.currentPage() > 0);
    m_NextArrowButton.SetActive(m_ScrollSnap.currentPage() < m_ScrollSnap.pageCount() - 1);
}

} // namespace Orlep
