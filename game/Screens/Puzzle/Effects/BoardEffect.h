#pragma once

#include "engine/Scene/Animator.h"
#include "engine/Scene/Emitter.h"
#include "engine/Scene/World.h"
#include "game/Screens/Common/Screens.h"

namespace Orlep::Puzzle {

class PuzzleAudioController;

/// The point at `t`, from 0 to 1, of a parabola that bulges by `height` to the left of the straight way.
Vec2 ArcPosition(Vec2 start, Vec2 end, float height, float t);

/// Something on the board that is shown once and then takes itself away. Destroying it cancels all that it waits for.
class BoardEffect : public Component {
public:
    explicit BoardEffect(Node& node);

    /// Stops the emitters, and destroys the effect when their last particle has died.
    virtual Task<> DestroyAsync();

protected:
    /// Starts the emitter named "Particles" and those inside it. Any other is for the animation to start.
    void PlayParticles();
    void StopParticles();
    bool CheckStopParticle() const;

private:
    std::vector<Emitter*> m_ParticleList;
};

} // namespace Orlep::Puzzle
