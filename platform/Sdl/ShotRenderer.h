#pragma once

#include "platform/Sdl/FramePlanner.h"

namespace Platform {

/// Draws frames without a window, as a window of that size would show them. The same frame gives the same pixels.
class ShotRenderer {
public:
    ShotRenderer(const Engine::IAssets& assets, SdlFonts& fonts) : m_Planner(assets, fonts, MissingPages::Wait) {}

    Bitmap Render(const Engine::DrawList& list, int width, int height);
    /// Writes a PNG file. Failing to is an error that names it.
    void Save(const Engine::DrawList& list, int width, int height, const std::string& path);

private:
    FramePlanner m_Planner;
};

} // namespace Platform
