#include "platform/Sdl/CardTargets.h"

#include <SDL.h>
#include <SDL_opengl.h>

#include <string_view>

namespace Platform {

bool CardTargets::IsStandIn(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (!renderer || SDL_GetRendererInfo(renderer, &info) != 0 || !info.name) return false;
    const std::string_view name = info.name;
    if (name != "opengl" && name != "opengles2") return false;
    const auto cardName = reinterpret_cast<const GLubyte* (*)(GLenum)>(SDL_GL_GetProcAddress("glGetString"));
    const auto* card = cardName ? reinterpret_cast<const char*>(cardName(GL_RENDERER)) : nullptr;
    return card && std::string_view(card).find("llvmpipe") != std::string_view::npos;
}

CardTargets::CardTargets(SDL_Renderer* renderer) : m_Renderer(renderer) {
    // Only the stand-in, which draws on the processor, keeps its lists' textures in the process. A card's own driver
    // frees them on the card, and finishing there would only have the processor wait for it two to four times a frame.
    if (IsStandIn(renderer)) m_Finish = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"));
}

void CardTargets::Switch(SDL_Texture* target) {
    if (m_Finish) Finish();
    SDL_SetRenderTarget(m_Renderer, target);
}

void CardTargets::Drawing(const SDL_Texture* texture) {
    if (!m_Finish) return;
    // A clip of its own for each draw, from one texture, costs the stand-in as much as a texture of its own.
    SDL_Rect clip{};
    SDL_RenderGetClipRect(m_Renderer, &clip);
    const std::array<int, 4> drawnIn{clip.x, clip.y, clip.w, clip.h};
    if (m_Changes > 0 && texture == m_Drawn && drawnIn == m_Clip) return;
    if (m_Changes == ChangesInAList) Finish();
    m_Drawn = texture;
    m_Clip = drawnIn;
    ++m_Changes;
}

void CardTargets::Finish() {
    // What the renderer holds back goes to the card first.
    SDL_RenderFlush(m_Renderer);
    m_Finish();
    m_Changes = 0;
}

} // namespace Platform
