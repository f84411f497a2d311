#pragma once

#include "engine/Core/Tickable.h"
#include "game/Data/Parameter.h"
#include "game/Player/IStaminaController.h"

namespace Corvane {
class IApplicationBackgroundObserver;
class ITimer;
} // namespace Corvane

namespace Orlep {

class ILocalizeController;
class ILocalPushNotification;
class IPlayerDataController;
class IShopUserDataController;

/// While the game runs, the wait for a heart is counted in frames; time spent away is read from the clock. On going
/// to the background it schedules a reminder for when the hearts will be full.
class StaminaController : public IStaminaController, public Engine::ITickable {
public:
    static constexpr int s_FullHeartsNotificationId = 100001;

    struct Deps {
        Engine::IClock& clock;
        Corvane::ITimer& timer;
        Corvane::IApplicationBackgroundObserver& background;
        IParameter& parameter;
        IPlayerDataController& player;
        IShopUserDataController& shop;
        ILocalPushNotification& notifications;
        ILocalizeController& localize;
    };

    explicit StaminaController(Deps deps);

    Engine::Stream<> onUpdate() override { return m_OnUpdate; }
    Engine::Stream<> onFullRecover() override { return m_OnFullRecover; }

    StaminaData& staminaData() override { return m_Data; }
    void SetStaminaData(const StaminaData& data) override { m_Data = data; }
    void Load(const StaminaData& data) override;

    void AddStamina(int add) override;
    void SetStamina(int stamina) override;
    bool isInfinite() const override { return m_Data.isInfinite(m_Deps.clock); }
    bool IsFullOrInfinite() const override { return isFull() || isInfinite(); }
    bool Use(int cost) override;

    float GetFullRecoverTime() const override;
    float GetNextRecoverTime() const override;

    void EffectShopItem(LogItemId id) override;
    Engine::LocalTime AddInfiniteStaminaTime(Engine::TimeSpan span) override;
    Engine::LocalTime AddUnrecoverTime(Engine::TimeSpan span) override;
    void SetUnrecoverTime(Engine::LocalTime time) override;
    void FullRecover() override;

    StaminaViewData CreateViewData() const override;

    void Tick() override;

private:
    int maximum() const;
    bool isFull() const { return m_Data.stamina >= maximum(); }
    float interval() const { return m_Deps.parameter.staminaRecoverTime * (1 - m_FacilityAddRecoverTime); }
    Engine::LocalTime TimeOf(const std::string& text) const;

    void ReadHeartEffects();
    void RepairBuddhistYears();
    void AddHeartSlots(int count);
    Engine::LocalTime Extend(std::string& endText, Engine::TimeSpan span) const;
    void RestartWait();
    void CountDown();
    void RecoverOutGame();
    void KeepInfiniteToItsGrant();
    void OnBackgroundChanged(bool isBackground);
    void ScheduleReminder();

    Deps m_Deps;
    StaminaData m_Data;
    float m_WaitTime;                   ///< Seconds until the next heart.
    int m_FacilityAddStamina = 0;       ///< Heart slots from the shop's effects.
    float m_FacilityAddRecoverTime = 0; ///< The share taken off the interval.
    Engine::Subject<> m_OnUpdate;
    Engine::Subject<> m_OnFullRecover;
    Engine::Subscription m_BackgroundChanges;
};

} // namespace Orlep
