#include "game/Screens/CandyStore/Customer/CustomerPresenter.h"

#include "engine/Core/Format.h"
#include "game/Screens/CandyStore/Customer/CustomerView.h"

namespace Orlep {

CustomerPresenter::~CustomerPresenter() {
    if (m_View) m_View->node().Destroy();
}

Task<> CustomerPresenter::ExecuteAsync(CustomerData data) {
    co_await WaitUntil([this] { return m_CustomerAreaProvider.isInitialized(); });

    const CustomerArea& area = m_CustomerAreaProvider.area(data.isIn);
    m_View = m_ViewLoader.Create<CustomerView>(Format("Customer{0:00}", data.data.imageId), *area.figures);
    m_View->SetSeason(data.season);
    m_View->Enter(data.data, area);
    Listen(m_View->onPayment(), [this](Vec2 position) { m_OnPayment.Publish(position); });
    Listen(m_View->onLeave(), [this] { m_OnLeave.Publish(); });
}

void CustomerPresenter::PaymentWait() {
    if (m_View) m_View->SetPaymentWait();
}

void CustomerPresenter::Leave() {
    if (m_View) m_View->Leave();
}

} // namespace Orlep
