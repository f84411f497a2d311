/*
 * Keeps the player's hearts and gives them back over time. In play, Tick counts a wait down by
 * frame time; after a load or a return from the background, RecoverOutGame works out the gain from
 * the saved times instead. Both paths end by setting the wait together with the saved start of
 * that wait, so that either can take over from the other. The limit and the interval depend on the
 * shop's effects, which must therefore be read before any recovery.
 */
#include "game/Player/StaminaController.h"

#include "framework/Common/IApplicationBackgroundObserver.h"
#include "framework/Common/ITimer.h"
#include "game/Data/ConstantParams.h"
#include "game/Data/DatetimeFormat.h"
#include "game/Data/LogItemName.h"
#include "game/Data/ShopUserData.h"
#include "game/Player/IPlayerDataController.h"
#include "game/Player/IShopUserDataController.h"
#include "game/Player/SaveDataUtility.h"
#include "game/Services/ILocalPushNotification.h"
#include "game/Services/ILocalizeController.h"

#include <cmath>

namespace Orlep {

namespace {

using DatetimeFormat::ToClientText;
using Engine::LocalTime;

constexpr float MillisecondsPerSecond = 1000;

/// Drops the fraction of a number that may be too large for an int, as after a clock was set far back.
int WholePart(double number) {
    // The bound is applied while the number is still a double, since converting one beyond the
    // range of int is undefined.
    return static_cast<int>(std::min<double>(number, std::numeric_limits<int>::max()));
}

} // namespace

StaminaController::StaminaController(Deps deps)
    : m_Deps(deps),
      m_Data(SaveDataUtility::CraeteInitialStaminaData(deps.clock)),
      m_WaitTime(deps.parameter.staminaRecoverTime),
      m_BackgroundChanges(deps.background.isBackground().changes().Subscribe(
          [this](bool isBackground) { OnBackgroundChanged(isBackground); })) {}

// The order matters. The effects set the limit and the interval, and the years must be repaired
// before the times are compared with the clock.
void StaminaController::Load(const StaminaData& data) {
    ReadHeartEffects();
    m_Data = data;
    RepairBuddhistYears();
    RecoverOutGame();
}

void StaminaController::AddStamina(int add) {
    // The sum saturates before it is clamped, so a huge gain ends at the maximum instead of
    // wrapping round to a negative number.
    m_Data.stamina = std::clamp(AddSaturated(m_Data.stamina, add), 0, maximum());
    if (isFull()) m_Deps.notifications.RemoveSchedule(s_FullHeartsNotificationId);
}

// The checks look at the old count, so they must come before the assignment. Going from full to
// less starts a new wait, while going from 3 to 2 of 5 keeps the one that is running.
void StaminaController::SetStamina(int stamina) {
    if (stamina >= maximum())
        m_WaitTime = 0;
    else if (isFull())
        RestartWait();
    m_Data.stamina = std::clamp(stamina, 0, maximum());
}

// Unlimited hearts cost nothing. Too few hearts refuse the whole cost and change nothing.
bool StaminaController::Use(int cost) {
    if (isInfinite()) return true;
    if (m_Data.stamina < cost) return false;
    // A start in the future means that the clock was set back, and spending a heart must not forgive that.
    if (isFull() && TimeOf(m_Data.recoverStartTime) <= m_Deps.clock.Now()) RestartWait();
    // Must follow the check for full hearts: only the first heart spent from full starts a wait,
    // and later ones leave its progress alone.
    m_Data.stamina -= cost;
    return true;
}

float StaminaController::GetFullRecoverTime() const {
    const float missing = static_cast<float>(maximum()) - static_cast<float>(m_Data.stamina);
    // The running wait stands in for one whole interval. With an interval of 600 seconds, 3 hearts
    // missing and 200 seconds left, this gives 600 * 3 + (200 - 600) = 1400. With full hearts the
    // result would be zero or less, hence the lower bound.
    return std::max(interval() * missing + (m_WaitTime - interval()), 0.0F);
}

float StaminaController::GetNextRecoverTime() const {
    return isFull() ? 0 : std::max(m_WaitTime, 0.0F);
}

void StaminaController::EffectShopItem(LogItemId id) {
    switch (id) {
    case LogItemId::EffectLife2: AddHeartSlots(ConstantParams::s_EFFECT_LIFE2); break;
    case LogItemId::EffectLife4: AddHeartSlots(ConstantParams::s_EFFECT_LIFE4); break;
    case LogItemId::EffectDaruma:
        m_FacilityAddRecoverTime = ConstantParams::s_EFFECT_DARUMA;
        // The heart already on its way gets the same cut as the interval: with a share of 0.2, 300
        // seconds left become 240.
        m_WaitTime *= 1 - ConstantParams::s_EFFECT_DARUMA;
        break;
    default: ThrowUnexpectedItem(id);
    }
}

LocalTime StaminaController::AddInfiniteStaminaTime(Engine::TimeSpan span) {
    m_Data.stamina = maximum();
    // Must run before the end is extended, as isInfinite looks at the old end. An extension keeps
    // the first start, so that start and end together still span the whole grant, which
    // KeepInfiniteToItsGrant relies on.
    if (!isInfinite() || m_Data.infiniteStartTime.empty()) m_Data.infiniteStartTime = ToClientText(m_Deps.clock.Now());
    return Extend(m_Data.infiniteEndTime, span);
}

LocalTime StaminaController::AddUnrecoverTime(Engine::TimeSpan span) {
    return Extend(m_Data.unrecoverEndTime, span);
}

// Unlike AddUnrecoverTime, this replaces the end and may also bring it forward. A time in the
// future discards the progress of the current wait at once.
void StaminaController::SetUnrecoverTime(LocalTime time) {
    m_Data.unrecoverEndTime = ToClientText(time);
    if (time > m_Deps.clock.Now()) RestartWait();
}

void StaminaController::FullRecover() {
    m_Data.stamina = maximum();
    m_OnFullRecover.Publish();
}

StaminaViewData StaminaController::CreateViewData() const {
    StaminaViewData view{.stamina = m_Data.stamina,
                         .staminaMax = maximum(),
                         .isInfinite = isInfinite(),
                         .recoverSpan = Engine::FromSeconds(GetFullRecoverTime())};
    // The span is filled in only while the hearts are unlimited, so check isInfinite before using
    // it.
    if (view.isInfinite) view.infiniteSpan = TimeOf(m_Data.infiniteEndTime) - m_Deps.clock.Now();
    return view;
}

// Listeners are told on every tick, whether or not a heart was gained.
void StaminaController::Tick() {
    CountDown();
    m_OnUpdate.Publish();
}

int StaminaController::maximum() const {
    return m_Deps.player.playerData().staminaMax() + m_FacilityAddStamina;
}

LocalTime StaminaController::TimeOf(const std::string& text) const {
    return DatetimeFormat::ParseOrEarliest(text, m_Deps.clock);
}

// The effects are assigned, not added, so loading again does not count them twice. An item counts
// once however large its number is.
void StaminaController::ReadHeartEffects() {
    const ShopUserData& shop = m_Deps.shop.shopUserData();
    m_FacilityAddRecoverTime = shop.effectDaruma > 0 ? ConstantParams::s_EFFECT_DARUMA : 0;
    m_FacilityAddStamina = (shop.effectLife2 > 0 ? ConstantParams::s_EFFECT_LIFE2 : 0) +
                           (shop.effectLife4 > 0 ? ConstantParams::s_EFFECT_LIFE4 : 0);
}

// Such years also look like a clock set far ahead, which the back end punishes. So the penalty is lifted with them.
void StaminaController::RepairBuddhistYears() {
    const auto isBuddhist = [this](const std::string& text) {
        return DatetimeFormat::IsBuddhistEra(text, m_Deps.clock);
    };
    // One such year in any of the three times is enough to repair them all.
    if (!isBuddhist(m_Data.recoverStartTime) && !isBuddhist(m_Data.infiniteEndTime) &&
        !isBuddhist(m_Data.unrecoverEndTime))
        return;
    m_Data.recoverStartTime = DatetimeFormat::NormalizeYear(m_Data.recoverStartTime, m_Deps.clock);
    m_Data.infiniteEndTime = DatetimeFormat::NormalizeYear(m_Data.infiniteEndTime, m_Deps.clock);
    m_Data.unrecoverEndTime = ToClientText(LocalTime::Min());
}

// New slots arrive filled, so the number of missing hearts stays the same: 3 of 5 becomes 5 of 7
// with two slots.
void StaminaController::AddHeartSlots(int count) {
    m_FacilityAddStamina += count;
    m_Data.stamina = AddSaturated(m_Data.stamina, count);
}

LocalTime StaminaController::Extend(std::string& endText, Engine::TimeSpan span) const {
    // The text keeps whole seconds, so the end is rounded up to one: what was granted is never cut short.
    const LocalTime end = (std::max(TimeOf(endText), m_Deps.clock.Now()) + span).CeilSecond();
    endText = ToClientText(end);
    return end;
}

// The frame count and the saved start are set as a pair. If only one moved, the next recovery from
// the clock would disagree with the wait shown in play.
void StaminaController::RestartWait() {
    m_WaitTime = interval();
    m_Data.recoverStartTime = ToClientText(m_Deps.clock.Now());
}

void StaminaController::CountDown() {
    if (m_Deps.clock.Now() <= TimeOf(m_Data.unrecoverEndTime)) {
        // Repeated on each tick while recovery is blocked, so a full interval still lies ahead
        // when the block ends.
        RestartWait();
        return;
    }
    if (isFull()) return;

    m_WaitTime -= m_Deps.timer.deltaTimeMillisecond() / MillisecondsPerSecond;
    if (m_WaitTime > 0) return;
    // A tick gives one heart at most, and time beyond the end of the wait is not carried over.
    RestartWait();
    ++m_Data.stamina;
}

// A clock set back must not stretch the unlimited hearts beyond what was granted: they begin again now, as long.
void StaminaController::KeepInfiniteToItsGrant() {
    if (m_Data.infiniteStartTime.empty()) return;
    const LocalTime now = m_Deps.clock.Now();
    const LocalTime start = TimeOf(m_Data.infiniteStartTime);
    if (now >= start) return;
    // The end is computed from the old start, so the start may only be overwritten afterwards. A
    // grant from 12:00 to 13:00 seen at 09:00 becomes 09:00 to 10:00.
    m_Data.infiniteEndTime = ToClientText(now + (TimeOf(m_Data.infiniteEndTime) - start));
    m_Data.infiniteStartTime = ToClientText(now);
}

void StaminaController::RecoverOutGame() {
    // Comes before the early returns, because unlimited hearts must be corrected even while
    // recovery is blocked.
    KeepInfiniteToItsGrant();
    const LocalTime now = m_Deps.clock.Now();
    const LocalTime unrecoverEnd = TimeOf(m_Data.unrecoverEndTime);
    if (now <= unrecoverEnd) return;

    const LocalTime recoverStart = TimeOf(m_Data.recoverStartTime);
    if (now < recoverStart) {
        // The clock was set back. The start stays where it was, so that setting the clock forward again gives nothing,
        // and the heart on its way comes after one interval: never later than if the clock had stayed.
        m_WaitTime = interval();
        return;
    }

    // Time under the block earns nothing, so counting begins at the later of the block's end and
    // the start of the wait.
    const double elapsed = Engine::TotalSeconds(now - std::max(unrecoverEnd, recoverStart));
    const double waited = std::fmod(elapsed, interval());
    AddStamina(WholePart(elapsed / interval()));
    m_WaitTime = interval() - static_cast<float>(waited);
    // Only the unused remainder stays on record. With an interval of 600, 1500 seconds give 2
    // hearts, leave 300 to wait and put the start 300 seconds back. Without this a second call
    // would grant the same hearts again.
    m_Data.recoverStartTime = ToClientText(now - Engine::FromSeconds(waited));
}

void StaminaController::OnBackgroundChanged(bool isBackground) {
    if (isBackground) {
        if (!isFull()) ScheduleReminder();
    } else {
        // The frame count does not cover the absence, so the hearts are brought up to date from
        // the clock before play goes on.
        RecoverOutGame();
        m_Deps.notifications.RemoveSchedule(s_FullHeartsNotificationId);
    }
}

void StaminaController::ScheduleReminder() {
    constexpr int BadgeCount = 1;
    m_Deps.notifications.AddSchedule(
        m_Deps.localize.GetEntry("UI", "APP_NAME"), m_Deps.localize.GetEntry("UI", "STR_PUSH_01"), BadgeCount,
        WholePart(GetFullRecoverTime()), ILocalPushNotification::s_CHANNEL_ID, s_FullHeartsNotificationId);
}

} // namespace Orlep
