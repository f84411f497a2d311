#pragma once

#include "engine/Core/Math.h"
#include "game/Data/MasterData.h"

#include <string>

namespace Orlep {

/// A customer who is in the store now.
struct CustomerData {
    enum class State { Empty, Payment, Leave };

    std::string guid{};
    CustomerMasterData data{}; ///< The customer's kind. Its coins may have been cut to what the day has left.
    State state = State::Empty;
    bool isIn = true; ///< Inside the store rather than in front of it.
    Season season = Season::Empty;
};

/// A customer as the save holds one.
struct CustomerSaveData {
    std::string guid{};
    int id = 0;
    CustomerData::State state = CustomerData::State::Empty;
    bool isIn = true;
    Season season = Season::Empty;

    static CustomerSaveData Of(const CustomerData& customer) {
        return {customer.guid, customer.data.id, customer.state, customer.isIn, customer.season};
    }

    /// Stands for a customer whom the server only counts, and who is drawn when the save is loaded.
    static CustomerSaveData Placeholder() { return {.guid = "-1", .id = -1, .isIn = false}; }
    bool isPlaceholder() const { return guid == "-1" && id == -1; }

    CustomerData ToCustomerData(const CustomerMasterData& kind) const { return {guid, kind, state, isIn, season}; }

    bool operator==(const CustomerSaveData&) const = default;
};

/// The timer that brings the next customer, in seconds.
struct CustomerSpanData {
    float spanMin = 0;
    float spanMax = 0;
    float spanTime = 0; ///< What is left of the current wait.
    int customerCount = 0;

    bool operator==(const CustomerSpanData&) const = default;
};

/// What a tapped customer pays.
struct CustomerPaymentResultData {
    std::string customerGuid{};
    int masterId = 0;
    int collectionId = 0;
    int addCoin = 0;
    Engine::Vec2 coinGeneratePosition{}; ///< Where on the screen the coins start.
};

struct CustomerTalkData {
    int customerId = 0;
    std::string customerGuid{};
    int playTalkId = 0;
    int addMainSatisfaction = 0;
    int requestRamenId = 0;
};

} // namespace Orlep
