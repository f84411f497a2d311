#include "platform/Sdl/CardTargets.h"

#include <SDL.h>

#include <string_view>

namespace Platform {

CardTargets::CardTargets(SDL_Renderer* renderer) : m_Renderer(renderer) {
    SDL_RendererInfo info{};
    if (!renderer || SDL_GetRendererInfo(renderer, &info) != 0 || !info.name) return;
    const std::string_view name = info.name;
    if (name == "opengl" || name == "opengles2")
        m_Finish = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"));
}

void CardTargets::Switch(SDL_Texture* target) {
    if (m_Finish) {
        // What the renderer holds back goes to the card first.
        SDL_RenderFlush(m_Renderer);
        m_Finish();
    }
    SDL_SetRenderTarget(m_Renderer, target);
}

} // namespace Platform
