/*
 * Counts down a randomly drawn wait in frame time and reports the update in which it runs out,
 * drawing the next one at once. Bounds, wait and customer count sit in one record, which a save
 * can replace whole.
 */
#include "game/Screens/CandyStore/Customer/CustomerSpanManager.h"

#include "engine/Core/FrameLoop.h"
#include "engine/Core/Random.h"

namespace Orlep {

CustomerSpanManager::CustomerSpanManager(Deps deps) : m_Deps(deps) {
    ResetBounds();
    DrawSpanTime();
}

// Without a save only the bounds are reset; the count and the wait drawn by the constructor stay.
void CustomerSpanManager::Load(const std::optional<CustomerSpanData>& saveData) {
    if (saveData)
        m_CustomerSpanData = *saveData;
    else
        ResetBounds();
}

bool CustomerSpanManager::UpdateSpanTime() {
    m_CustomerSpanData.spanTime -= m_Deps.loop.deltaTime() * m_Deps.parameter.defaultSpanSpeed;
    if (m_CustomerSpanData.spanTime > 0) return false;
    DrawSpanTime();
    return true;
}

void CustomerSpanManager::AddCustomerCount() {
    int& count = m_CustomerSpanData.customerCount;
    // The maximum itself is reached before the wrap: with 3 it runs 0, 1, 2, 3, 0.
    count = count < m_Deps.parameter.customerCountMax ? count + 1 : 0;
}

void CustomerSpanManager::ResetBounds() {
    m_CustomerSpanData.spanMin = m_Deps.parameter.customerSpanMin;
    m_CustomerSpanData.spanMax = m_Deps.parameter.customerSpanMax;
}

void CustomerSpanManager::DrawSpanTime() {
    m_CustomerSpanData.spanTime =
        m_Deps.random.Range(m_Deps.parameter.customerSpanMin, m_Deps.parameter.customerSpanMax);
}

} // namespace Orlep
