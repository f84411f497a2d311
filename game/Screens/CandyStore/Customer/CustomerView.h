#pragma once

#include "engine/Scene/Pointer.h"
#include "framework/Common/ILogger.h"
#include "game/Data/Parameter.h"
#include "game/Screens/CandyStore/Customer/CustomerMotion.h"

namespace Orlep {

/// A customer's figure: it wears the clothes of its season, and pays when a finger lands on it or slides onto it.
class CustomerView final : public Component, public IPointerHandler {
public:
    enum class State { Empty, Payment, Leave };

    struct Deps {
        IParameter& parameter;
        ILogger& logger;
    };
    CustomerView(Node& node, Deps deps) : Component(node), m_Deps(deps) {}

    Stream<Vec2> onPayment() const { return m_OnPayment; }
    Stream<> onLeave() const { return m_OnLeave; }

    void SetSeason(Season season);
    /// Appears at an edge of the area and moves about it in the manner of that kind.
    void Enter(const CustomerMasterData& kind, const CustomerArea& area);
    void SetPaymentWait() { m_State = State::Payment; }
    /// Walks out, and destroys itself at the end.
    void Leave();

private:
    void OnPointerEnter(const PointerEvent& event) override;
    bool interactable() const override { return m_State == State::Payment; }
    Task<> WalkOut();

    Deps m_Deps;
    std::vector<Node*> m_SpriteList = BindNodes("Clothes");
    Handle<CustomerMotion> m_Motion;
    State m_State = State::Empty;
    Subject<Vec2> m_OnPayment;
    Subject<> m_OnLeave;
};

} // namespace Orlep
