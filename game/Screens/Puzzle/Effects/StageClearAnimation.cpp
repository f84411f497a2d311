/*
 * Plays the show for a cleared stage. PlayAsync reveals the node, fades the music and waits out
 * the banner, while OnUpdate counts down to the next firework at random intervals. Each firework
 * is a copy of a random template that plays its sound and destroys itself.
 */
#include "game/Screens/Puzzle/Effects/StageClearAnimation.h"

#include "engine/Core/Log.h"
#include "engine/Scene/Pointer.h"
#include "engine/Scene/Tween.h"
#include "engine/Scene/World.h"
#include "game/Data/SoundNameKeys.h"
#include "game/Screens/Puzzle/PuzzleAudioController.h"

namespace Orlep::Puzzle {

namespace {

constexpr int MusicFadeMilliseconds = 500;
constexpr Seconds BannerDuration = 2s;
constexpr float FireworkSeconds = 3;

} // namespace

StageClearEffect::StageClearEffect(Node& node, PuzzleAudioController& audio) : Component(node) {
    audio.PlaySE(SoundNameKeys::seClearFirework);
    Tweens::Delay(node, FireworkSeconds, [&node] { node.Destroy(); });
}

StageClearAnimation::StageClearAnimation(Node& node, Deps deps) : Component(node), m_Deps(deps) {
    SetActive(false);
    Listen(Bind<PointerEvents>("SkipClearShow").onClick(), [this] { m_OnResumeClearEffect.Publish(); });
}

Task<> StageClearAnimation::PlayAsync() {
    loop().log().Info("StageClearAnimation Start");
    // The countdown starts at 0, so without this the first update would launch a firework at once.
    ScheduleFirework();
    SetActive(true);
    m_Deps.audioPlayer.StopBGM(MusicFadeMilliseconds).Forget();
    m_Deps.audio.PlaySE(SoundNameKeys::sePuzzleClear);
    // Only the wait ends here. The node stays active, and OnUpdate goes on launching fireworks.
    co_await Delay(BannerDuration);
    loop().log().Info("StageClearAnimation End");
}

void StageClearAnimation::OnUpdate() {
    m_SpawnSecond -= loop().deltaTime();
    // The countdown runs on under a cover. If it has expired by the time the cover is lifted, a
    // firework goes up on the next update.
    if (m_SpawnSecond > 0 || m_IsCovered) return;
    ScheduleFirework();
    LaunchFirework();
}

void StageClearAnimation::ScheduleFirework() {
    m_SpawnSecond = world().random().Range(m_SpawnSpanSecondMin, m_SpawnSpanSecondMax);
}

void StageClearAnimation::LaunchFirework() {
    Random& random = world().random();
    Node& firework = random.Pick(m_FireworkTemplates)->Instantiate(m_FireworksParent);
    firework.SetWorldPosition({random.Range(m_Min.x, m_Max.x), random.Range(m_Min.y, m_Max.y)});
    firework.Add<StageClearEffect>(m_Deps.audio);
}

} // namespace Orlep::Puzzle
