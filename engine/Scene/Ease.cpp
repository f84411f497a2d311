/*
 * Turns a progress from 0 to 1 into an eased one, and finds a curve by its name. Both ways rest on
 * one table of "in" formulas, with each family taking three consecutive enum values. The enum, the
 * table and the list of forms must therefore keep the same order.
 */
#include "engine/Scene/Ease.h"

#include "engine/Core/Math.h"

#include <array>
#include <string>

namespace Engine {

namespace {

constexpr float Pi = std::numbers::pi_v<float>;
constexpr float BackOvershoot = 1.70158f;

// Four parabolas, of which neighbours meet at height 1, because the steepness is the span squared.
// At t = 1/2.75 the first gives 1 and the second 0.25 + 0.75 = 1.
float BounceOut(float t) {
    constexpr float Steepness = 7.5625f;
    constexpr float Span = 2.75f;
    const auto arc = [t](float middle, float low) {
        return Steepness * (t - middle / Span) * (t - middle / Span) + low;
    };
    if (t < 1 / Span) return arc(0, 0);
    if (t < 2 / Span) return arc(1.5f, 0.75f);
    if (t < 2.5f / Span) return arc(2.25f, 0.9375f);
    return arc(2.625f, 0.984375f);
}

/// The "in" form of a curve; the other two are made by turning it round.
struct Family {
    std::string_view name;
    float (*in)(float);
};

/// In the order of `Ease`.
constexpr std::array<Family, 10> Families{{
    {"Sine", [](float t) { return 1 - std::cos(t * Pi / 2); }},
    {"Quad", [](float t) { return t * t; }},
    {"Cubic", [](float t) { return t * t * t; }},
    {"Quart", [](float t) { return t * t * t * t; }},
    {"Quint", [](float t) { return t * t * t * t * t; }},
    {"Expo", [](float t) { return std::exp2(10 * (t - 1)); }},
    {"Circ", [](float t) { return 1 - std::sqrt(1 - t * t); }},
    {"Back", [](float t) { return t * t * ((BackOvershoot + 1) * t - BackOvershoot); }},
    {"Elastic", [](float t) { return -std::exp2(10 * (t - 1)) * std::sin((10 * t - 10.75f) * 2 * Pi / 3); }},
    {"Bounce", [](float t) { return 1 - BounceOut(1 - t); }},
}};
constexpr std::array<std::string_view, 3> Forms{"in", "out", "inOut"};
constexpr auto FirstCurve = static_cast<std::size_t>(Ease::InSine);

} // namespace

float Evaluate(Ease ease, float t) {
    // The formulas miss the ends slightly (Expo gives 2^-10 at 0), and Circ has no real root
    // beyond 1.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    if (ease == Ease::Linear) return t;
    if (ease == Ease::Step) return 0;

    // OutBack is 24 and the first curve 2, so 22 / 3 picks family 7, Back, and 22 % 3 picks form
    // 1, out.
    const std::size_t curve = static_cast<std::size_t>(ease) - FirstCurve;
    const auto in = Families[curve / Forms.size()].in;
    switch (curve % Forms.size()) {
    case 0: return in(t);
    case 1: return 1 - in(1 - t);
    default: return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
}

std::optional<Ease> EaseNamed(std::string_view name) {
    if (name == "linear") return Ease::Linear;
    if (name == "step") return Ease::Step;
    std::size_t curve = FirstCurve;
    for (const Family& family : Families) {
        for (const std::string_view form : Forms) {
            // The whole remainder must match, so "inOutSine" is not taken for the "in" form:
            // "OutSine" is no family.
            if (name.starts_with(form) && name.substr(form.size()) == family.name) return static_cast<Ease>(curve);
            ++curve;
        }
    }
    return std::nullopt;
}

} // namespace Engine
