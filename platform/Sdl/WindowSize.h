#pragma once

namespace Platform {

struct WindowSize {
    int width = 0;
    int height = 0;
};

/// Half the reference screen.
inline constexpr WindowSize UsualWindowSize{540, 960};

} // namespace Platform
