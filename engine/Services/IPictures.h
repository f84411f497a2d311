#pragma once

#include <span>

namespace Engine {

struct SpriteInfo;

/// Makes pictures ready to draw before they show. A screen names what it will show when it is asked for, and shows
/// once that is ready, so that no frame stops to read a picture.
class IPictures {
public:
    virtual ~IPictures() = default;

    /// Begins to make the sprites' pages ready, away from the game's thread.
    virtual void Prepare(std::span<const SpriteInfo* const> sprites) = 0;
    /// Whether they are ready to draw. Asked once a frame while a screen waits.
    virtual bool AreReady(std::span<const SpriteInfo* const> sprites) = 0;
    /// Begins to make the sprites' pages ready at some size, however small, where none is held: for pictures that may
    /// show later at sizes not known yet, as a shop's icons, of which a screen shows a few. The screen that shows them
    /// waits for them at their own sizes, and nothing is read at a size that no screen shows. By default, as `Prepare`.
    virtual void PrepareAtAnySize(std::span<const SpriteInfo* const> sprites) { Prepare(sprites); }
    /// Whether their pages are ready at some size. By default, as `AreReady`.
    virtual bool AreReadyAtAnySize(std::span<const SpriteInfo* const> sprites) { return AreReady(sprites); }
};

/// For a game that draws nothing, or draws at its own pace: every picture is ready at once.
class ReadyPictures final : public IPictures {
public:
    void Prepare(std::span<const SpriteInfo* const>) override {}
    bool AreReady(std::span<const SpriteInfo* const>) override { return true; }
};

} // namespace Engine
