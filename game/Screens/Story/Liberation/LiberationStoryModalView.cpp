/*
 * Animates the change from a finished chapter to the next. Open names both panels and stamps the
 * first, ChangeToStart swaps them, and Close moves the second out. All three raise the busy flag
 * that holds off taps; Open and ChangeToStart lower it at their end, while Close leaves it up.
 */
#include "game/Screens/Story/Liberation/LiberationStoryModalView.h"

#include "framework/Audio/IAudioPlayer.h"
#include "framework/UI/AnimationUtility.h"
#include "game/Data/SoundNameKeys.h"

namespace Orlep {

using AnimationUtility::AnimationAsync;

namespace {

// The number in the key is ten times the chapter, padded to five digits: chapter 3 gives
// STORY_CHAPTER_00030.
void NameChapter(const Component& panel, int chapter) {
    panel.Bind<TextBase>("ChapterName").SetKey(Format("STORY_CHAPTER_{0:00000}", chapter * 10));
}

} // namespace

LiberationStoryClear::LiberationStoryClear(Node& node, IAudioPlayer& audio) : Component(node), m_Audio(audio) {
    Listen(Bind<Animator>().onEvent(), [this](const AnimationEvent& event) {
        if (event.name == "PlaySE") PlaySE();
    });
}

void LiberationStoryClear::PlaySE() {
    m_Audio.PlaySE(SoundNameKeys::seStamp);
}

LiberationStoryModalView::LiberationStoryModalView(Node& node, Deps deps) : ModalViewBase(node) {
    m_ClearAnimator.node().Add<LiberationStoryClear>(deps.audio);
}

Task<> LiberationStoryModalView::Open(int chapter) {
    m_isViewClear = true;
    m_isPlayingAnim = true;
    NameChapter(m_ClearAnimator, chapter);
    NameChapter(m_StartAnimator, chapter + 1);
    m_ClearAnimator.SetActive(true);
    m_StartAnimator.SetActive(false);
    co_await ModalViewBase::Open();
    // The stamp that follows the opening comes by itself, however long after the last tap: it is watched as it falls.
    const FullRate watched = loop().HoldFullRate();
    co_await AnimationAsync(m_ClearAnimator, "MoveIn");
    m_isPlayingAnim = false;
}

Task<> LiberationStoryModalView::ChangeToStart() {
    // Held until the coroutine ends, so it spans all three animations.
    const FullRate watched = loop().HoldFullRate();
    m_isPlayingAnim = true;
    co_await AnimationAsync(m_ClearAnimator, "Disappear");
    m_StartAnimator.SetActive(true);
    co_await AnimationAsync(m_StartAnimator, "MoveIn");
    // From here the next accepted tap closes the dialog, but the busy flag still keeps taps out
    // until Appear has played.
    m_isViewClear = false;
    m_ClearAnimator.SetActive(false);
    co_await AnimationAsync(m_StartAnimator, "Appear");
    m_isPlayingAnim = false;
}

Task<> LiberationStoryModalView::Close() {
    const FullRate watched = loop().HoldFullRate();
    m_isPlayingAnim = true;
    co_await AnimationAsync(m_StartAnimator, "MoveOut");
    co_await ModalViewBase::Close();
}

} // namespace Orlep
