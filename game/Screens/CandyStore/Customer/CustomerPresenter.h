#pragma once

#include "game/Data/CustomerData.h"
#include "game/Screens/CandyStore/Customer/CustomerAreaProvider.h"
#include "game/Screens/Common/Presenters.h"

namespace Orlep {

class CustomerView;

/// One customer's figure, which goes when the presenter does.
class ICustomerPresenter {
public:
    virtual ~ICustomerPresenter() = default;

    /// Where on the screen the waiting customer was touched.
    virtual Stream<Vec2> onPayment() const = 0;
    /// The walk out has ended. A handler may destroy the presenter.
    virtual Stream<> onLeave() const = 0;

    /// Finishes when the figure exists, which has to wait for the store's view.
    virtual Task<> ExecuteAsync(CustomerData data) = 0;
    // Both do nothing without a figure.
    virtual void PaymentWait() = 0;
    virtual void Leave() = 0;
};

class CustomerPresenter final : public Owner, public ICustomerPresenter {
public:
    CustomerPresenter(FrameLoop& loop, IViewLoader& loader, const ICustomerAreaProvider& areas)
        : Owner(loop), m_ViewLoader(loader), m_CustomerAreaProvider(areas) {}
    ~CustomerPresenter() override;

    Stream<Vec2> onPayment() const override { return m_OnPayment; }
    Stream<> onLeave() const override { return m_OnLeave; }

    Task<> ExecuteAsync(CustomerData data) override;
    void PaymentWait() override;
    void Leave() override;

private:
    IViewLoader& m_ViewLoader;
    const ICustomerAreaProvider& m_CustomerAreaProvider;
    Handle<CustomerView> m_View;
    Subject<Vec2> m_OnPayment;
    Subject<> m_OnLeave;
};

} // namespace Orlep
