#pragma once

namespace Engine {
class IAssets;
}

namespace Orlep {

/// The tuning values of the economy and of the store's pace. assets/master/Parameter.json overrides these defaults.
struct Parameter {
    int divisorCoin = 3;           ///< Coins that one flying coin stands for.
    int viewCoinLimit = 50;        ///< Most flying coins at once.
    int dailyCoinLimit = 150;      ///< Coins that customers bring in a day.
    int effectManekinekoCoin = 50; ///< Added to that limit by the beckoning cat.

    float staminaRecoverTime = 1800; ///< Seconds for one heart.
    int rewardStoryPoint = 10;       ///< Story points for a cleared stage.

    // A continue grants the base moves, and more after so many attempts at a Normal, Hard or SuperHard stage.
    int coinContinueMoveBase = 5;
    int coinContinueMoveAdd = 5;
    int adContinueMoveBase = 2;
    int adContinueMoveAdd = 1;
    int playCountForAddContinueMoveN = 5;
    int playCountForAddContinueMoveH = 8;
    int playCountForAddContinueMoveSH = 10;
    int coinCostBase = 900; ///< The price of the first continue.
    int coinCostAdd = 1000; ///< Added for each further one.

    int viewCustomerLimit = 16;         ///< Customers present at once.
    int incrementViewCustomerLimit = 2; ///< Added for each chapter reached.
    int effectManekinekoCustomer = 10;  ///< Added by the beckoning cat.
    float customerSpanMin = 4;          ///< Least seconds between two customers.
    float customerSpanMax = 18;         ///< Most seconds between two customers.
    float customerAddSpan = 1;
    float customerAddSpanMax = 60;
    int customerCountMax = 3;
    float defaultSpanSpeed = 1; ///< How fast the wait for the next customer runs down.
    float feverSpanSpeed = 3;
    int backgroundCustomerSpan = 1; ///< Minutes between customers while the game is away.
    float customerScaleMin = 0.6F;  ///< A customer's scale at the back of the scene.
    float customerWorldScale = 0.01F;

    static Parameter Load(const Engine::IAssets& assets);
};

/// The values as their readers receive them: `IParameter& parameter`.
using IParameter = const Parameter;

} // namespace Orlep
