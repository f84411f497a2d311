#pragma once

#include "game/Screens/Puzzle/Effects/BoardEffect.h"
#include "game/Screens/Puzzle/Effects/ItemEffects.h"

#include <optional>

namespace Orlep::Puzzle {

/// What all item effects share. By itself it strikes every damaged cell at once, and is gone a moment later.
class ItemEffectBase : public BoardEffect, public IItemEffect {
public:
    using Views = std::vector<PieceComponentBase*>;

    ItemEffectBase(Node& node, PuzzleAudioController& audio) : BoardEffect(node), m_Audio(audio) {}

    Task<Views> Play(ItemActivation activation) final;
    /// Lets the animation and the particles run out first.
    Task<> DestroyAsync() override;

protected:
    /// The whole effect, up to its last strike.
    virtual Task<> Run();
    /// The visual part.
    virtual Task<> PlayEffect();

    const ItemActivation& activation() const { return m_Activation.value(); }
    PiecePosition executePosition() const { return activation().executeData.executePosition; }

    /// Strikes a cell: a view whose piece is no longer on the board is erased, and any other shows its damage.
    void ApplyDamage(PiecePosition cell);
    /// The item's own cell, then those that it has damaged.
    void ApplyAllDamage();

    void PlayAnimation(std::string_view animationName);
    bool CheckEndAnimationList() const;
    Task<> WaitForAnimations() const;

    PuzzleAudioController& m_Audio;
    /// Null in a layout without states.
    Animator* m_Animator = node().Get<Animator>();

private:
    std::optional<ItemActivation> m_Activation;
    Views m_RetList;
};

} // namespace Orlep::Puzzle
