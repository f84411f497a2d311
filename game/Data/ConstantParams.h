#pragma once

namespace Orlep::ConstantParams {

/// Stages above this number are challenge stages, drawn from those up to it.
inline constexpr int s_LAST_NORMAL_STAGE = 1000;
/// The share of a heart's recovery time that the daruma takes off.
inline constexpr float s_EFFECT_DARUMA = 0.5F;
/// The extra hearts of the two heart effects.
inline constexpr int s_EFFECT_LIFE2 = 2;
inline constexpr int s_EFFECT_LIFE4 = 4;
/// How often a day a video can refill the store's stock.
inline constexpr int s_AD_STOCK_COUNT = 3;

} // namespace Orlep::ConstantParams
