// Any text, served as the offer masters and as the presents, is at worst logged.

#include "engine/Core/Container.h"
#include "engine/Core/Log.h"
#include "engine/Core/Random.h"
#include "game/Economy/ILotteryDataManager.h"
#include "game/Economy/Registration.h"
#include "game/Player/MockTutorialManager.h"
#include "game/Server/ILotteryMasterRepository.h"
#include "game/Server/IPresentDataRepository.h"
#include "game/Server/Registration.h"
#include "platform/Headless/VirtualClock.h"

using namespace Orlep;

namespace {

// Logging is an allowed outcome here, so the lines are discarded.
struct SilentLog : Engine::ILog {
    void Write(Engine::LogLevel, std::string_view) override {}
};

// Draws each kind of offer before asking about it, so that the queries run on whatever the input
// led to. Results are ignored: a crash or an escaping exception is what counts as a failure.
void UseOffers(ILotteryDataManager& offers, Engine::LocalTime now) {
    offers.LotteryBargain(now);
    offers.IsViewBargain(now);
    offers.GetBargainRemainSeconds(now);
    offers.LotteryRecommend(now);
    offers.IsViewRecommend(now);
    offers.LotteryAdReward(now);
    offers.ViewAdReward(now);
    offers.IsViewAdReward(now);
    offers.IsBuyAdReward(now);
}

} // namespace

// Builds the services anew for each input, so that offers and presents held by them do not carry
// over to the next.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    Engine::Container services;
    services.Add<SilentLog, Engine::ILog>();
    services.Add<Platform::VirtualClock, Engine::IClock>();
    // The fixed seed makes the draws repeat when a failing input is run again.
    services.AddFactory<Engine::Random>([](Engine::Container&) { return std::make_unique<Engine::Random>(1); });
    services.Add<MockTutorialManager, ITutorialManager>();
    RegisterServer(services);
    RegisterEconomy(services);
    RegisterPurchases(services);

    const std::string text(data, data + size);
    services.Get<IPresentDataRepository>().LoadData(text, LogPresentType::All);
    // One text serves as all three masters, so a single input reaches the bargain, recommendation
    // and reward paths.
    services.Get<ILotteryMasterRepository>().Load(
        {{"BargainMaster", text}, {"RecommendMaster", text}, {"AdRewardMaster", text}});
    UseOffers(services.Get<ILotteryDataManager>(), services.Get<Engine::IClock>().Now());
    return 0;
}
