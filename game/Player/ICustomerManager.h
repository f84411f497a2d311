#pragma once

#include "engine/Core/Stream.h"
#include "engine/Core/Time.h"
#include "game/Data/CustomerData.h"

#include <string>
#include <vector>

namespace Orlep {

/// The customers in the store, from their arrival until they have walked out. No customer who is added carries more
/// than `remainingCoin`.
class ICustomerManager {
public:
    virtual ~ICustomerManager() = default;

    virtual Engine::Stream<CustomerPaymentResultData> onPayment() = 0;
    /// The guid of each customer who has gone.
    virtual Engine::Stream<std::string> onLeave() = 0;
    /// The save's time, at the end of Load.
    virtual Engine::Stream<Engine::LocalTime> onLoad() = 0;

    virtual void Add(Season season, int remainingCoin) = 0;
    /// Adds a customer who came while the game was away.
    virtual void AddBackground(Season season, int remainingCoin) = 0;
    virtual bool CheckUniqueGuid(const std::string& guid) const = 0;
    virtual int GetCustomerNum() const = 0;
    /// The coins of all customers present, also of those who have paid and are leaving.
    virtual int GetUncollectedCoin() const = 0;
    virtual void Leave(const std::string& guid) = 0;

    virtual std::vector<CustomerSaveData> GetCustomerListForSave() const = 0;
    virtual void Load(const std::vector<CustomerSaveData>& dataList, Engine::LocalTime saveTime, Season season,
                      int remainingCoin) = 0;
    /// Replaces those present by as many newly drawn customers.
    virtual void ReLotteryCustomer(Season season, int remainingCoin) = 0;
};

} // namespace Orlep
