#pragma once

#include <array>

struct SDL_Renderer;
struct SDL_Texture;

namespace Platform {

/// Changes what the card draws on once it has drawn everything before. The stand-in for a graphics card does the work
/// of each change of target in a list of its own, which keeps every texture that it drew from until the list is taken
/// up for another change, and it takes up the first list that is done: a texture last drawn in a frame that changed
/// its target more often than the frames after it, while the lists before were still being drawn, stayed in memory
/// after it was let go for as long as no frame changed its target as often again. With each list done before the next
/// change, the stand-in keeps a single list, which the next frame takes up: a texture let go goes by then.
class CardTargets {
public:
    /// For a renderer of the card's, which outlives this. Only the stand-in for a card is finished: a renderer that
    /// draws by the processor, or a real card, needs no finishing.
    explicit CardTargets(SDL_Renderer* renderer = nullptr);

    /// Whether the renderer is the stand-in for a card, which draws on the processor and keeps its textures in the
    /// process.
    static bool IsStandIn(SDL_Renderer* renderer);

    /// Draws on `target` from now on, the window when null.
    void Switch(SDL_Texture* target);

    /// Draws from `texture` next, or colour alone where null, within the renderer's clip as it stands. The stand-in
    /// keeps what each change of texture or of clip draws with, a block of 64 KiB, in the target's list until the list
    /// is drawn: a frame that changed its texture a hundred times on one target held 6 MiB of them at once, for a
    /// moment. Every `ChangesInAList` changes, the list is drawn and a new one begun.
    void Drawing(const SDL_Texture* texture);

    /// The changes of texture or of clip that a list of the stand-in's holds at most.
    static constexpr int ChangesInAList = 32;

private:
    /// Has the card draw everything that it was given, and waits for it.
    void Finish();

    SDL_Renderer* m_Renderer;
    /// The card's own call that waits for what it was given to be drawn; null where there is none.
    void (*m_Finish)() = nullptr;
    /// The texture and the clip (left, top, width and height; nothing where there is none) of the last draw since the
    /// list began, while `m_Changes` is over nothing.
    const SDL_Texture* m_Drawn = nullptr;
    std::array<int, 4> m_Clip{};
    int m_Changes = 0;
};

} // namespace Platform
