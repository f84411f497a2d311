/*
 * Finds facilities and their goods by node name and attaches a view to each. BindAll goes through
 * the facility ids, and the constructor of each view it makes binds that facility's goods in the
 * same way.
 */
#include "game/Screens/CandyStore/Facility/FacilityView.h"

#include "engine/Scene/Emitter.h"

namespace Orlep {
namespace {

/// Attaches a `View` to each descendant that is named by the prefix and a member of `Id`.
template <class View, class Id>
std::vector<View*> BindByName(Node& root, const std::string& prefix) {
    std::vector<View*> views;
    for (const std::string_view member : MemberNames(Id{})) {
        // Members without a node are skipped, so the result holds just what the scenery contains,
        // in the order of MemberNames.
        if (Node* found = root.Find(prefix + std::string(member)))
            views.push_back(&found->Add<View>(MemberNamed<Id>(member).value()));
    }
    return views;
}

} // namespace

FacilityView::FacilityView(Node& node, FacilityId id)
    : Component(node), m_Id(id), m_StockList(BindByName<FacilityStockView, FacilityStock>(node, "Stock_")) {}

std::vector<FacilityView*> FacilityView::BindAll(Node& scenery) {
    return BindByName<FacilityView, FacilityId>(scenery, "Facility_");
}

void FacilityView::PlayAddAnimation() {
    SetActive(true);
    // The node may still lie under an inactive parent, and then no particles are started.
    if (node().activeInHierarchy()) PlayParticleAsync().Forget();
}

Task<> FacilityView::PlayParticleAsync() {
    co_await Delay(10ms);
    for (Emitter* emitter : node().GetAll<Emitter>()) {
        if (emitter->node().name() == "AddParticle") emitter->Play();
    }
}

} // namespace Orlep
