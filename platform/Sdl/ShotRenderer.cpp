/*
 * Plans a draw list into quads, rasterises them in that order into a bitmap in memory, and can
 * save the result as a PNG.
 */
#include "platform/Sdl/ShotRenderer.h"

#include "platform/Sdl/Rasteriser.h"

#include <SDL_image.h>

#include <stdexcept>

namespace Platform {

Bitmap ShotRenderer::Render(const Engine::DrawList& list, int width, int height) {
    Bitmap frame(width, height);
    for (const ScreenQuad& quad : m_Planner.Plan(list, width, height)) Rasterise(quad, frame);
    return frame;
}

void ShotRenderer::Save(const Engine::DrawList& list, int width, int height, const std::string& path) {
    Bitmap frame = Render(list, width, height);
    // The surface borrows the frame's pixels without copying them, so the frame is declared first
    // and outlives it.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(frame.pixels.data(), width, height, 32, frame.pitch(),
                                           SDL_PIXELFORMAT_RGB888),
        &SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0)
        throw std::runtime_error("The picture " + path + " cannot be written: " + SDL_GetError());
}

} // namespace Platform
