#include "engine/Scene/DrawList.h"
#include "engine/Scene/World.h"
#include "game/Screens/Common/IRewardChecker.h"
#include "tools/Bench/LoggedErrors.h"
#include "tools/Drive/Driver.h"
#include "tools/Drive/StoreProgress.h"

#include <benchmark/benchmark.h>

#include <ctime>

namespace Orlep {
namespace {

constexpr int LastChapter = 12;
constexpr int MostCustomers = 48;
constexpr int MostCoins = 50;
constexpr int Frames = 3600;

/// All on the side that is shown, which is worse than the game ever gets.
void FillWithCustomers(SaveData& save) {
    constexpr int FirstKind = 2;
    constexpr int Kinds = 10;
    save.shopUserData.effectCat = 1;
    for (int i = 0; i < MostCustomers; ++i) {
        save.customerDataList.push_back(
            {std::to_string(i), FirstKind + i % Kinds, CustomerData::State::Payment, true, save.season});
    }
}

double CpuMicroseconds() {
    constexpr double PerSecond = 1e6;
    return static_cast<double>(std::clock()) * PerSecond / CLOCKS_PER_SEC;
}

/// Update and draw list together. "p99" is in microseconds of processor time, and should stay below 1000.
void FullStoreFrame(benchmark::State& state) {
    Driver game;
    game.EnterStore({.chapter = LastChapter, .hasEveryFacility = true, .edit = FillWithCustomers});
    const Engine::Node& coinArea = game.NodeNamed("CoinArea");
    Engine::DrawList drawList;
    std::vector<double> costs;
    double nextBurstTime = 0;

    for ([[maybe_unused]] const auto iteration : state) {
        const double start = CpuMicroseconds();
        // A coin flies for about two seconds, so this keeps a whole burst in the air.
        if (game.world().loop().time() >= nextBurstTime) {
            nextBurstTime = game.world().loop().time() + 2;
            game.Get<IRewardChecker>().PlayBalloonReward(MostCoins);
        }
        game.Frames();
        game.world().BuildDrawList(drawList);
        costs.push_back(CpuMicroseconds() - start);
    }
    std::ranges::sort(costs);
    state.counters["p99"] = costs[costs.size() * 99 / 100];
    state.counters["coins"] = static_cast<double>(coinArea.children().size());
    state.counters["customers"] = static_cast<double>(game.NodeNamed("Inside/Customers").children().size());
    FailOnLoggedError(state, game);
}
BENCHMARK(FullStoreFrame)->Iterations(Frames)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Orlep
