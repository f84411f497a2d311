#pragma once

#include "engine/Core/Stream.h"
#include "engine/Core/Time.h"
#include "game/Data/LogIds.h"
#include "game/Data/StaminaData.h"

namespace Orlep {

/// The hearts: one is spent on each stage, and they come back over time, also while the game is away. The callers log
/// the changes.
class IStaminaController {
public:
    virtual ~IStaminaController() = default;

    /// Every frame, after the wait has been counted down.
    virtual Engine::Stream<> onUpdate() = 0;
    virtual Engine::Stream<> onFullRecover() = 0;

    virtual StaminaData& staminaData() = 0;
    /// Replaces the record and nothing else.
    virtual void SetStaminaData(const StaminaData& data) = 0;
    /// Takes the record and the shop's heart effects, and adds the hearts that have come back since.
    virtual void Load(const StaminaData& data) = 0;

    /// Both keep the hearts between 0 and the maximum.
    virtual void AddStamina(int add) = 0;
    virtual void SetStamina(int stamina) = 0;
    virtual bool isInfinite() const = 0;
    virtual bool IsFullOrInfinite() const = 0;
    /// False, with nothing changed, when there are too few. Free while the hearts are unlimited.
    virtual bool Use(int cost) = 0;

    /// In seconds; 0 when the hearts are full.
    virtual float GetFullRecoverTime() const = 0;
    virtual float GetNextRecoverTime() const = 0;

    /// Applies EffectLife2, EffectLife4 or EffectDaruma. Any other id raises std::invalid_argument.
    virtual void EffectShopItem(LogItemId id) = 0;
    /// Each extends its period, from now if it is over, and returns the new end.
    virtual Engine::LocalTime AddInfiniteStaminaTime(Engine::TimeSpan span) = 0;
    virtual Engine::LocalTime AddUnrecoverTime(Engine::TimeSpan span) = 0;
    virtual void SetUnrecoverTime(Engine::LocalTime time) = 0;
    virtual void FullRecover() = 0;

    virtual StaminaViewData CreateViewData() const = 0;
};

} // namespace Orlep
