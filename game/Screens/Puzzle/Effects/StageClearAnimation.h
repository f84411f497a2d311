#pragma once

#include "engine/Scene/Component.h"
#include "framework/Audio/IAudioPlayer.h"
#include "game/Screens/Common/Screens.h"

namespace Orlep::Puzzle {

class PuzzleAudioController;

/// One firework of the clear show. It sounds as it appears, and is gone three seconds later.
class StageClearEffect final : public Component {
public:
    StageClearEffect(Node& node, PuzzleAudioController& audio);
};

/// The banner and the fireworks of a cleared stage. Hidden until it is played, it then lasts as long as the board.
class StageClearAnimation final : public Component {
public:
    struct Deps {
        PuzzleAudioController& audio;
        IAudioPlayer& audioPlayer;
    };
    StageClearAnimation(Node& node, Deps deps);

    /// Finishes when the banner has left.
    Task<> PlayAsync();
    /// Whether a dialog stands over the show: while one does, the fireworks in the air burst out and no more go up, so
    /// that what lies beneath the dialog's shade stands still.
    void Cover(bool isCovered) { m_IsCovered = isCovered; }
    /// Each tap on the show, which asks to skip the rest.
    Stream<> onResumeClearEffect() const { return m_OnResumeClearEffect; }

private:
    void OnUpdate() override;

    void ScheduleFirework();
    void LaunchFirework();

    Deps m_Deps;
    Node& m_FireworksParent = BindNode("Fireworks");
    std::vector<Node*> m_FireworkTemplates = BindNodes("FireworkTemplates");
    float m_SpawnSpanSecondMin = node().param("spanMin", 0.5f);
    float m_SpawnSpanSecondMax = node().param("spanMax", 1.f);
    /// The corners of the area in which fireworks burst.
    Vec2 m_Min = node().param("min", Vec2{-5, -3});
    Vec2 m_Max = node().param("max", Vec2{5, 3});
    float m_SpawnSecond = 0;
    bool m_IsCovered = false;
    Subject<> m_OnResumeClearEffect;
};

} // namespace Orlep::Puzzle
