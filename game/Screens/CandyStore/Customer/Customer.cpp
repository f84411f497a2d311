/*
 * Carries a customer from arrival through payment to the report that they have left. The presenter
 * plays each stage and reports taps and departures, while the state kept here tells which stage
 * has been reached.
 */
#include "game/Screens/CandyStore/Customer/Customer.h"

namespace Orlep {

using State = CustomerData::State;

Customer::Customer(FrameLoop& loop, CustomerData data, std::unique_ptr<ICustomerPresenter> presenter)
    : Owner(loop), m_CustomerData(std::move(data)), m_Presenter(std::move(presenter)) {
    // Goes through the member, since the parameter has already been moved from.
    Listen(m_Presenter->onPayment(), [this](Vec2 position) { Pay(position); });
    Listen(m_Presenter->onLeave(), [this] { ReportLeft(); });
}

Task<> Customer::Arrive() {
    co_await m_Presenter->ExecuteAsync(m_CustomerData);
    // Also true if Leave() was called during the arrival. The report may destroy this customer, so
    // nothing may touch the members after it.
    if (m_CustomerData.state == State::Leave) co_return ReportLeft();
    m_CustomerData.state = State::Payment;
    m_Presenter->PaymentWait();
}

void Customer::Leave() {
    m_CustomerData.state = State::Leave;
    m_Presenter->Leave();
}

void Customer::Pay(Vec2 screenPosition) {
    // Set before publishing, so that handlers already find the customer leaving. The walk out
    // itself starts with Leave().
    m_CustomerData.state = State::Leave;
    m_OnPayment.Publish(
        {guid(), GetCustomerMasterId(), m_CustomerData.data.collectionId, GetAddCoin(), screenPosition});
}

void Customer::ReportLeft() {
    // A copy, since the handlers outlast this customer.
    m_OnLeave.Publish(std::string(guid()));
}

std::unique_ptr<Customer> CustomerFactory::Create(CustomerData data) const {
    auto presenter = std::make_unique<CustomerPresenter>(m_Deps.loop, m_Deps.loader, m_Deps.areas);
    return std::make_unique<Customer>(m_Deps.loop, std::move(data), std::move(presenter));
}

} // namespace Orlep
