#pragma once

#include "engine/Core/Math.h"

#include <optional>
#include <vector>

namespace Engine {
class Node;
}

namespace Orlep {

/// Where customers may be on one side of the store. The points are world positions.
struct CustomerArea {
    Engine::Node* figures = nullptr;        ///< The parent of their figures.
    std::vector<Engine::Vec2> createPoints; ///< Where they appear.
    std::vector<Engine::Vec2> movePoints;   ///< Where they stroll.
    std::vector<Engine::Vec2> leavePoints;  ///< Where they walk off.
};

/// Passes the areas of the store's view on to the customers, who may be there before it is.
class ICustomerAreaProvider {
public:
    virtual ~ICustomerAreaProvider() = default;

    virtual bool isInitialized() const = 0;
    /// Throws until the areas have been set up.
    virtual const CustomerArea& area(bool isIn) const = 0;
    virtual void SetupCustomerArea(CustomerArea inside, CustomerArea outside) = 0;
};

class CustomerAreaProvider final : public ICustomerAreaProvider {
public:
    bool isInitialized() const override { return m_Inside.has_value(); }
    const CustomerArea& area(bool isIn) const override { return (isIn ? m_Inside : m_Outside).value(); }
    void SetupCustomerArea(CustomerArea inside, CustomerArea outside) override {
        m_Inside = std::move(inside);
        m_Outside = std::move(outside);
    }

private:
    std::optional<CustomerArea> m_Inside;
    std::optional<CustomerArea> m_Outside;
};

} // namespace Orlep
