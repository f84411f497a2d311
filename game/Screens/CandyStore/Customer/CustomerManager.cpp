#include "game/Screens/CandyStore/Customer/CustomerManager.h"

#include "engine/Core/Random.h"
#include "game/Screens/CandyStore/Customer/CustomerSelecter.h"

namespace Orlep {

using State = CustomerData::State;

void CustomerManager::Add(Season season, int remainingCoin) {
    AddNewcomer(season, remainingCoin, "AddCustomer:");
}

void CustomerManager::AddBackground(Season season, int remainingCoin) {
    AddNewcomer(season, remainingCoin, "AddCustomerBackground:");
}

bool CustomerManager::CheckUniqueGuid(const std::string& guid) const {
    return std::ranges::find(m_CustomerList, guid, &Customer::guid) == m_CustomerList.end();
}

int CustomerManager::GetUncollectedCoin() const {
    int total = 0;
    for (const auto& customer : m_CustomerList) total += customer->GetAddCoin();
    return total;
}

void CustomerManager::Leave(const std::string& guid) {
    (*Require(guid))->Leave();
}

std::vector<CustomerSaveData> CustomerManager::GetCustomerListForSave() const {
    std::vector<CustomerSaveData> rows;
    rows.reserve(m_CustomerList.size());
    for (const auto& customer : m_CustomerList) rows.push_back(CustomerSaveData::Of(customer->customerData()));
    return rows;
}

void CustomerManager::Load(const std::vector<CustomerSaveData>& dataList, LocalTime saveTime, Season season,
                           int remainingCoin) {
    m_CustomerList.clear();
    Crowd drawn;
    for (const CustomerSaveData& saved : dataList) {
        if (remainingCoin < 0) break;
        std::optional<CustomerData> data =
            saved.isPlaceholder() ? Draw(season, remainingCoin, State::Payment, drawn) : Restore(saved, remainingCoin);
        if (!data) continue;
        remainingCoin -= data->data.coin;
        Admit(std::move(*data));
    }
    m_OnLoad.Publish(saveTime);
}

void CustomerManager::ReLotteryCustomer(Season season, int remainingCoin) {
    const int count = GetCustomerNum();
    m_CustomerList.clear();
    Crowd drawn;
    while (GetCustomerNum() < count && remainingCoin >= 0) {
        CustomerData data = Draw(season, remainingCoin, State::Payment, drawn);
        remainingCoin -= data.data.coin;
        Admit(std::move(data));
    }
}

void CustomerManager::AddNewcomer(Season season, int remainingCoin, std::string_view logPrefix) {
    Crowd crowd = CountFigures();
    const CustomerData data = Draw(season, remainingCoin, State::Empty, crowd);
    Admit(data);
    m_Deps.logger.Log(std::string(logPrefix) + data.guid);
}

CustomerData CustomerManager::Draw(Season season, int remainingCoin, State state, Crowd& crowd) {
    CustomerData data{
        .guid = CreateGuid(), .data = m_Deps.selector.Select(season, remainingCoin), .state = state, .season = season};
    const bool triesInside = m_Deps.random.Range(0, 2) == 0;
    const bool hasRoom = crowd.on(triesInside) < m_Deps.parameter.viewCustomerLimit / 2;
    data.isIn = hasRoom ? triesInside : !triesInside;
    ++crowd.on(data.isIn);
    return data;
}

std::optional<CustomerData> CustomerManager::Restore(const CustomerSaveData& saved, int remainingCoin) const {
    const CustomerMasterData* kind = m_Deps.kinds.Find(&CustomerMasterData::id, saved.id);
    if (!kind) return std::nullopt;
    return saved.ToCustomerData(kind->CreateTempWithCoin(std::min(kind->coin, remainingCoin)));
}

CustomerManager::Crowd CustomerManager::CountFigures() const {
    if (!m_Deps.areas.isInitialized()) return {};
    const auto count = [this](bool isIn) {
        return static_cast<int>(m_Deps.areas.area(isIn).figures->children().size());
    };
    return {.inside = count(true), .outside = count(false)};
}

std::string CustomerManager::CreateGuid() const {
    for (;;) {
        if (std::string guid = m_Deps.random.NewGuid().ToString(); CheckUniqueGuid(guid)) return guid;
    }
}

void CustomerManager::Admit(CustomerData data) {
    Customer& customer = *m_CustomerList.emplace_back(m_Deps.factory.Create(std::move(data)));
    customer.Listen(customer.onPayment(),
                    [this](const CustomerPaymentResultData& payment) { m_OnPayment.Publish(payment); });
    customer.Listen(customer.onLeave(), [this](const std::string& guid) {
        m_OnLeave.Publish(guid);
        m_CustomerList.erase(Require(guid));
    });
    customer.Arrive().Forget();
}

CustomerManager::CustomerList::const_iterator CustomerManager::Require(const std::string& guid) const {
    const auto found = std::ranges::find(m_CustomerList, guid, &Customer::guid);
    if (found == m_CustomerList.end()) throw std::out_of_range(guid + "は既に削除されているか存在しないIDです");
    return found;
}

} // namespace Orlep
