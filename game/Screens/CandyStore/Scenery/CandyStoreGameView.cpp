/*
 * Binds the two sides of the store and switches scenery by side and season. Seasonal nodes are
 * gathered once, at construction, so one added later is not switched.
 */
#include "game/Screens/CandyStore/Scenery/CandyStoreGameView.h"

#include "game/Screens/CandyStore/Facility/FacilityView.h"
#include "game/Screens/CandyStore/Scenery/StoreGrandma.h"

namespace Orlep {
namespace {

bool IsNamedAfter(const Node& node, Season season) {
    // Whole parts are compared: "Spring+Fall" gives "Spring" and "Fall", and matches either.
    return std::ranges::count(Split(node.name(), '+'), NameOf(season)) > 0;
}

void CollectSeasonal(const Node& parent, std::vector<Node*>& found) {
    for (Node* child : parent.children()) {
        const std::string_view name = child->name();
        // Only the part before the first plus sign decides, so a node called "Tree+Fall" would not
        // be collected. The search goes on below a match, since seasonal nodes may be nested.
        if (MemberNamed<Season>(name.substr(0, name.find('+')))) found.push_back(child);
        CollectSeasonal(*child, found);
    }
}

std::vector<Vec2> PointsOf(const Node& list) {
    std::vector<Vec2> points;
    for (const Node* point : list.children()) points.push_back(point->worldPosition());
    return points;
}

} // namespace

CandyStoreGameView::CandyStoreGameView(Node& node)
    : ViewBase(node),
      m_FacilityListIn(FacilityView::BindAll(m_Inside)),
      m_FacilityListOut(FacilityView::BindAll(m_Outside)) {
    Bind<StoreGrandma>("Grandma");
    CollectSeasonal(node, m_SeasonalNodes);
}

void CandyStoreGameView::ChangeInOut(bool isIn) {
    m_Inside.SetActive(isIn);
    m_Outside.SetActive(!isIn);
}

void CandyStoreGameView::ChangeSeason(Season season) {
    // Without this fallback, an empty or unknown season would hide all seasonal scenery.
    if (season == Season::Empty || !IsMember(season)) season = Season::Spring;
    for (Node* decoration : m_SeasonalNodes) decoration->SetActive(IsNamedAfter(*decoration, season));
}

Stream<> CandyStoreGameView::FirstFingerClicks(PointerEvents& target) {
    // Further fingers of a multi-touch are ignored.
    return target.onClick().Where([](const PointerEvent& event) { return event.pointerId == 0; }).AsSignal();
}

CustomerArea CandyStoreGameView::ReadCustomerArea(const Node& side) {
    return {.figures = &side.Require("Customers"),
            .createPoints = PointsOf(side.Require("CreatePoints")),
            .movePoints = PointsOf(side.Require("MovePoints")),
            .leavePoints = PointsOf(side.Require("LeavePoints"))};
}

} // namespace Orlep
