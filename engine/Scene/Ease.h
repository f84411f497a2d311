#pragma once

#include <optional>
#include <string_view>

namespace Engine {

/// The standard easing curves. `Step` holds the start until the very end.
enum class Ease {
    // clang-format off
    Linear, Step,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
    // clang-format on
};

/// The curve's value at `t`: exactly 0 up to 0 and exactly 1 from 1 on.
float Evaluate(Ease ease, float t);

/// The curve that layout files call `name` ("linear", "outBack").
std::optional<Ease> EaseNamed(std::string_view name);

} // namespace Engine
