#pragma once

#include "framework/Common/ILogger.h"
#include "game/Data/MasterTable.h"
#include "game/Data/Parameter.h"
#include "game/Player/ICustomerManager.h"
#include "game/Screens/CandyStore/Customer/Customer.h"

namespace Engine {
class Random;
}

namespace Orlep {

class ICustomerSelector;

/// Owns the customers who are present, in the order of their arrival, and spreads them over the store's two sides.
class CustomerManager final : public ICustomerManager {
public:
    struct Deps {
        const CustomerFactory& factory;
        const MasterTable<CustomerMasterData>& kinds;
        ICustomerSelector& selector;
        const ICustomerAreaProvider& areas;
        IParameter& parameter;
        Random& random;
        ILogger& logger;
    };
    explicit CustomerManager(Deps deps) : m_Deps(deps) {}

    Stream<CustomerPaymentResultData> onPayment() override { return m_OnPayment; }
    Stream<std::string> onLeave() override { return m_OnLeave; }
    Stream<LocalTime> onLoad() override { return m_OnLoad; }

    void Add(Season season, int remainingCoin) override;
    void AddBackground(Season season, int remainingCoin) override;
    bool CheckUniqueGuid(const std::string& guid) const override;
    int GetCustomerNum() const override { return static_cast<int>(m_CustomerList.size()); }
    int GetUncollectedCoin() const override;
    void Leave(const std::string& guid) override;

    std::vector<CustomerSaveData> GetCustomerListForSave() const override;
    void Load(const std::vector<CustomerSaveData>& dataList, LocalTime saveTime, Season season,
              int remainingCoin) override;
    void ReLotteryCustomer(Season season, int remainingCoin) override;

private:
    using CustomerList = std::vector<std::unique_ptr<Customer>>;

    /// How many stand on each side.
    struct Crowd {
        int inside = 0;
        int outside = 0;

        int& on(bool isIn) { return isIn ? inside : outside; }
    };

    void AddNewcomer(Season season, int remainingCoin, std::string_view logPrefix);
    /// Counts the drawn customer into the crowd.
    CustomerData Draw(Season season, int remainingCoin, CustomerData::State state, Crowd& crowd);
    std::optional<CustomerData> Restore(const CustomerSaveData& saved, int remainingCoin) const;
    Crowd CountFigures() const;
    std::string CreateGuid() const;
    void Admit(CustomerData data);
    CustomerList::const_iterator Require(const std::string& guid) const;

    Deps m_Deps;
    CustomerList m_CustomerList;
    Subject<CustomerPaymentResultData> m_OnPayment;
    Subject<std::string> m_OnLeave;
    Subject<LocalTime> m_OnLoad;
};

} // namespace Orlep
