/*
 * Splits a gain into a limited number of objects, spawns them one after another and publishes each
 * share as its object lands. Both currencies take the same path: a burst is sized, emitted under a
 * cancellation token, and each object flies as a task in a shared group. They also share the coin
 * area and the sound timer, so coins and story points in the air affect each other. Clearing stops
 * the spawning as well as the flights.
 */
#include "game/Screens/CandyStore/Bars/CoinGenerator.h"

#include "engine/Core/Format.h"
#include "engine/Scene/Tween.h"
#include "engine/Scene/World.h"
#include "game/Player/IPlayerDataController.h"

namespace Orlep {
namespace {

/// Objects follow each other at about this gap, or faster if the burst would otherwise last longer.
constexpr std::chrono::milliseconds UsualGap = 100ms;
constexpr std::chrono::milliseconds LongestBurst = 1000ms;
constexpr float GapSpread = 0.4f;
constexpr float SpawnSpread = 50;

constexpr float ScaleBase = 1;
constexpr float ScaleBig = 1.5f;
constexpr float PunchSeconds = 0.1f;
constexpr double SoundGapSeconds = 0.1;

int DivideUp(int amount, int divisor) {
    return static_cast<int>(std::ceil(static_cast<double>(amount) / divisor));
}

/// It runs between fixed scales, since punches overlap.
Tween Punch(Node& icon) {
    return Tweens::Value(icon, ScaleBase, ScaleBig, PunchSeconds, [&icon](float scale) { icon.SetScale(scale); })
        .SetEase(Ease::Linear)
        .SetLoops(2, LoopMode::Mirror);
}

} // namespace

// Rounded up, so that small gains never yield a share of zero: 10 over 4 objects gives 3, 3, 3 and
// a last 1, while 7 over 5 gives four times 2 and a last -1.
int CoinGenerator::Burst::share() const {
    return DivideUp(total, count);
}

Task<> CoinGenerator::Generate(int amount, Vec2 screenPosition) {
    return Emit({&m_Coin, m_CoinParent.ScreenToLocal(screenPosition), amount, Limited(amount)});
}

Task<> CoinGenerator::GenerateByPuzzleReward(int amount, Vec2 worldPosition) {
    return GenerateReward(m_Coin, amount, worldPosition, "GenerateByPuzzleReward");
}

Task<> CoinGenerator::GenerateSpByPuzzleReward(int amount, Vec2 worldPosition) {
    return GenerateReward(m_StoryPoint, amount, worldPosition, "GenerateSpByPuzzleReward");
}

// Stops new spawns first, then the flights, and only then destroys the objects the flights were
// moving. Automatic updates are turned on here because no last flight is left to do it, and the
// icons are reset because a punch may have been cut off while enlarged.
void CoinGenerator::CancelAndClear() {
    m_Requests.Restart();
    m_Flights.Clear();
    m_CoinParent.DestroyChildren();
    m_Deps.player.SetEnableAutoUpdate(true);
    for (Node* icon : {&m_Coin.goalIcon, &m_StoryPoint.goalIcon}) {
        Tweens::KillAll(*icon);
        icon->SetScale(ScaleBase);
    }
}

// The divisor applies to story points too. An amount of 95 with a divisor of 10 makes 10 objects,
// if the limit allows: nine carry 10 and the last 5.
Task<> CoinGenerator::GenerateReward(Currency& currency, int amount, Vec2 worldPosition, std::string_view logName) {
    const Burst burst{&currency, GetLocalPositonFromWorldPosition(worldPosition), amount,
                      Limited(DivideUp(amount, m_Deps.parameter.divisorCoin))};
    loop().log().Info(Format("{0}: generate={1}, add={2}, single={3}", logName, burst.count, amount, burst.share()));
    return Emit(burst);
}

// At least one object flies, even for an amount of zero, so the divisions by the count are valid.
// The check comes first because std::clamp needs its upper bound not to be below the lower.
int CoinGenerator::Limited(int count) const {
    if (m_Deps.parameter.viewCoinLimit < 1) throw std::invalid_argument("viewCoinLimit must be at least 1");
    return std::clamp(count, 1, m_Deps.parameter.viewCoinLimit);
}

Task<> CoinGenerator::Emit(Burst burst) {
    // Taken once, so a restart ends this burst without touching those requested later.
    const CancellationToken token = m_Requests.token();
    // 5 objects keep the usual 100 ms, while 20 are squeezed to 50 ms each.
    const std::chrono::milliseconds gap = std::min(UsualGap, LongestBurst / burst.count);
    for (int i = 1; i <= burst.count; ++i) {
        // A gap of 100 ms becomes 60 to 140 ms. The first object waits for its gap too.
        const float stretch = world().random().Range(1 - GapSpread, 1 + GapSpread);
        if (co_await Delay(std::chrono::floor<std::chrono::milliseconds>(gap * stretch), token).SuppressCancellation())
            co_return;

        // The shares are rounded up, so the last one makes the sum right, even if it has to be negative for that.
        const int amount = i < burst.count ? burst.share() : burst.total - burst.share() * (burst.count - 1);
        Fly(m_Flights, burst, amount).Forget();
    }
}

Task<> CoinGenerator::Fly([[maybe_unused]] TaskGroup& flights, Burst burst, int amount) {
    Currency& currency = *burst.currency;
    Random& random = world().random();
    Node& object = currency.flyingTemplate.Instantiate(m_CoinParent);
    object.SetLocalPosition(burst.basePoint +
                            Vec2{random.Range(-SpawnSpread, SpawnSpread), random.Range(-SpawnSpread, SpawnSpread)});
    co_await object.Add<FlyingView>().PlayAnimationAsync(currency.goalIcon, burst.basePoint);
    currency.onAdd.Publish(amount);
    object.Destroy();

    co_await Punch(currency.goalIcon).Wait();
    PlayArrivalSound(currency.sound);
    // A flight lasts about 2.1 s and a gap at most 140 ms, so the flights of a burst overlap and
    // the area empties only after its last object. Another burst in the air delays this further.
    if (m_CoinParent.children().empty()) m_Deps.player.SetEnableAutoUpdate(true);
}

// Drops a sound that comes within 0.1 s of the last one played, even if that belonged to the other
// currency.
void CoinGenerator::PlayArrivalSound(const char* sound) {
    if (loop().time() < m_NextSoundTime) return;
    m_NextSoundTime = loop().time() + SoundGapSeconds;
    m_Deps.audio.PlaySE(sound);
}

} // namespace Orlep
