#pragma once

#include "game/Screens/CandyStore/Customer/CustomerPresenter.h"

namespace Orlep {

/// One visit to the store: the customer arrives, waits to be tapped, and walks out when told to.
class Customer final : public Owner {
public:
    Customer(FrameLoop& loop, CustomerData data, std::unique_ptr<ICustomerPresenter> presenter);

    Stream<CustomerPaymentResultData> onPayment() const { return m_OnPayment; }
    /// The guid, once the customer can be removed. A handler may destroy the customer.
    Stream<std::string> onLeave() const { return m_OnLeave; }

    const std::string& guid() const { return m_CustomerData.guid; }
    const CustomerData& customerData() const { return m_CustomerData; }
    int GetCustomerMasterId() const { return m_CustomerData.data.id; }
    int GetAddCoin() const { return m_CustomerData.data.coin; }

    /// Listen first: one who was saved while leaving may be gone before this returns.
    Task<> Arrive();
    void Leave();

private:
    void Pay(Vec2 screenPosition);
    void ReportLeft();

    CustomerData m_CustomerData;
    std::unique_ptr<ICustomerPresenter> m_Presenter;
    Subject<CustomerPaymentResultData> m_OnPayment;
    Subject<std::string> m_OnLeave;
};

/// Makes customers, each with a presenter of its own.
class CustomerFactory {
public:
    struct Deps {
        FrameLoop& loop;
        IViewLoader& loader;
        const ICustomerAreaProvider& areas;
    };
    explicit CustomerFactory(Deps deps) : m_Deps(deps) {}

    std::unique_ptr<Customer> Create(CustomerData data) const;

private:
    Deps m_Deps;
};

} // namespace Orlep
