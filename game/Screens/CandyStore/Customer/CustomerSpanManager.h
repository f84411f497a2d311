#pragma once

#include "game/Data/Parameter.h"
#include "game/Save/ICustomerSpanManager.h"

namespace Engine {
class FrameLoop;
class Random;
} // namespace Engine

namespace Orlep {

/// Draws each wait between the tuning's bounds, and counts it down in frame time.
class CustomerSpanManager final : public ICustomerSpanManager {
public:
    struct Deps {
        const Engine::FrameLoop& loop;
        Engine::Random& random;
        IParameter& parameter;
    };
    explicit CustomerSpanManager(Deps deps);

    const CustomerSpanData& customerSpanData() const override { return m_CustomerSpanData; }
    void Load(const std::optional<CustomerSpanData>& saveData) override;
    bool UpdateSpanTime() override;
    void AddCustomerCount() override;

private:
    void ResetBounds();
    void DrawSpanTime();

    Deps m_Deps;
    CustomerSpanData m_CustomerSpanData;
};

} // namespace Orlep
