#pragma once

#include "engine/Scene/Component.h"
#include "game/Data/FacilityId.h"
#include "game/Screens/Common/Screens.h"

namespace Orlep {

/// Goods on a shelf: a node of a facility whose name begins "Stock_".
class FacilityStockView final : public Component {
public:
    FacilityStockView(Node& node, FacilityStock id) : Component(node), m_Id(id) {}

    FacilityStock id() const { return m_Id; }
    /// The higher it is, the sooner the goods are gone.
    int stockOrder() const { return m_StockOrder; }
    void SetStockOrder(int order) { m_StockOrder = order; }

private:
    FacilityStock m_Id;
    int m_StockOrder = 0;
};

/// A piece of furniture: a node "Facility_NAME" of the scenery. Its emitters named "AddParticle" greet its arrival.
class FacilityView final : public Component {
public:
    FacilityView(Node& node, FacilityId id);

    /// Attaches a view to every facility of that scenery.
    static std::vector<FacilityView*> BindAll(Node& scenery);

    FacilityId id() const { return m_Id; }
    const std::vector<FacilityStockView*>& stockList() const { return m_StockList; }

    void PlayAddAnimation();

private:
    Task<> PlayParticleAsync();

    FacilityId m_Id;
    std::vector<FacilityStockView*> m_StockList;
};

} // namespace Orlep
