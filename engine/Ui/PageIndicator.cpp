/*
 * Shows a dot for each page by cloning the "Dot" template as needed, and keeps the dots in step
 * with the scroll view it follows, if one is named.
 */
#include "engine/Ui/PageIndicator.h"

#include "engine/Scene/World.h"
#include "engine/Ui/Neighbour.h"
#include "engine/Ui/ScrollView.h"

namespace Engine {

void PageIndicator::Configure(const LayoutElement& element) {
    RowLayout::Configure(element);
    m_FollowedName = element.Get<std::string>("follows", "");
}

void PageIndicator::Show(int page, int count) {
    while (std::ssize(m_Dots) < count) m_Dots.push_back(&node().Require("Dot").Instantiate(node()));
    // Surplus dots are switched off and kept for reuse: going from 5 pages to 3 hides the last
    // two.
    for (int i = 0; i < std::ssize(m_Dots); ++i) {
        m_Dots[i]->SetActive(i < count);
        m_Dots[i]->Require("On").SetActive(i == page);
    }
}

void PageIndicator::OnStart() {
    if (!m_FollowedName.empty()) m_Followed = FindNeighbour<ScrollView>(node(), m_FollowedName);
}

void PageIndicator::OnLateUpdate() {
    if (!m_Followed) return;
    // Pending layouts run first, so that the page and the count are read from settled sizes.
    world().FlushLayout();
    Show(m_Followed->currentPage(), m_Followed->pageCount());
}

} // namespace Engine
