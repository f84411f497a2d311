/*
 * Shows an episode line by line: characters or narration, the background, and a bubble added to a
 * growing list. Narration stands twice, over the picture and in the list, where its newest copy
 * stays transparent. Requests to advance leave through m_OnNext, and the player answers with View
 * for another line or ViewLast at the end.
 */
#include "game/Screens/Story/Player/StoryView.h"

#include "framework/Audio/IAudioPlayer.h"
#include "game/Data/SoundNameKeys.h"
#include "game/Screens/Story/StoryTables.h"
#include "game/Services/ILocalizeController.h"

namespace Orlep {

namespace {

using Side = TalkData::Side;

// A line counts as a mere change of scene if it has neither text nor emotion, or if it stands at a
// side without a speaker. Text with character 0 on the left is thus passed over at once, while the
// same text in the centre waits for a tap.
bool OnlyChangesScene(const TalkData& line) {
    const bool showsNothing = line.talk.empty() && line.emotion == TalkData::Emotion::Empty;
    return showsNothing || (line.characterId <= 0 && line.side != Side::Center);
}

} // namespace

StoryView::StoryView(Node& node, Deps deps) : ModalViewBase(node), m_Deps(deps) {
    Listen(m_NextButton.onClick(), [this] { ClickNext(); });
}

StoryView::Place StoryView::BindPlace(const std::string& side) const {
    return {.character = Bind<StoryCharacter>(side + "Character"),
            .emotion = Bind<StoryEmotion>(side + "Emotion"),
            .namePlate = BindNode(side + "NamePlate"),
            .name = Bind<TextBase>(side + "Name")};
}

void StoryView::Reset() {
    for (Place* place : {&m_Left, &m_Right}) {
        place->character.Reset();
        place->emotion.Reset();
        place->namePlate.SetActive(false);
    }
    for (StoryTalkContent* bubble : bubbles()) bubble->node().Destroy();
}

void StoryView::Set(const EpisodeMasterData& episodeData) {
    // Kept because later lines need its chapter for their texts, its season for the clothes and
    // its background as a fallback.
    m_EpisodeData = episodeData;
    SetBg(episodeData.bgImageId);
}

void StoryView::View(const TalkData& data) {
    ShowButtons(false);
    switch (data.side) {
    case Side::Center: Narrate(data); break;
    case Side::Left: Speak(data, m_Left, m_Right); break;
    case Side::Right: Speak(data, m_Right, m_Left); break;
    // Leaves before the background changes or a bubble is made, so such a line adds nothing to the
    // list.
    default:
        throw std::invalid_argument(
            Format("定義されていない方向 {0} を用いてストーリーを表示しようとしています", NameOf(data.side)));
    }
    SetBg(data.bgImageId);
    m_MonologueBg.SetActive(data.side == Side::Center);
    CreateBubble(data);
    AgeBubbles();
    // Stays last, since the answer can bring the next line into view before this call returns.
    if (OnlyChangesScene(data)) m_OnNext.Publish();
}

void StoryView::ViewLast() {
    ShowButtons(true);
    if (!m_MonologueBg.activeSelf()) return;
    m_MonologueBg.SetActive(false);
    // The text over the picture has just gone, so its transparent copy in the list takes the
    // colours of age 1 to become visible.
    if (const auto all = bubbles(); !all.empty()) all.back()->SetColor(1);
}

void StoryView::ForceViewAllText() {
    for (StoryTalkContent* bubble : bubbles()) bubble->ViewAllText();
}

std::string StoryView::TextOf(const TalkData& data) const {
    return m_Deps.localize.GetEntry(StoryTables::OfChapter(m_EpisodeData.chapter), data.talk);
}

void StoryView::ShowButtons(bool isAtEnd) {
    m_SkipButton.SetActive(!isAtEnd);
    m_NextButton.SetActive(!isAtEnd);
    m_CloseButton.SetActive(isAtEnd);
    m_CloseButton.node().MoveToFront();
}

// A negative id stands for the episode's own background: if that is 7, then -1 gives StoryBG07 and
// 12 gives StoryBG12.
void StoryView::SetBg(int bgId) {
    m_Bg.SetSprite(Format("StoryBG{0:00}", bgId < 0 ? m_EpisodeData.bgImageId : bgId));
}

void StoryView::Narrate(const TalkData& data) {
    for (Place* place : {&m_Left, &m_Right}) {
        place->emotion.Reset();
        place->namePlate.SetActive(false);
    }
    m_MonologueContent.SetText(TextOf(data));
}

// A change of speaker removes the bubbles of that side alone. An id below 1 empties the place and
// hides its name plate.
void StoryView::Speak(const TalkData& data, Place& speaker, Place& listener) {
    // The old bubbles would point at somebody who never said that.
    if (std::exchange(speaker.characterId, data.characterId) != data.characterId)
        DestroyContentsByRemoveCharacter(data.side);
    speaker.character.Set(data, m_EpisodeData.season);
    speaker.emotion.Set(data);
    speaker.namePlate.SetActive(data.characterId >= 1);
    if (data.characterId >= 1)
        speaker.name.SetEntry(StoryTables::characterNames, Format("STR_CHAR_{0}", data.characterId));
    // The listener stays on the stage and loses just the mark, so that no more than one side shows
    // an emotion.
    listener.emotion.Reset();
}

void StoryView::CreateBubble(const TalkData& data) {
    if (data.talk.empty()) return;
    const std::string text = TextOf(data);
    m_Templates.Instantiate(data.side, text, m_LayoutGroup).Add<StoryTalkContent>(data.side).SetText(text);
}

// The list runs from oldest to newest: three bubbles get the ages 2, 1 and 0. It has to run after
// the new bubble is added, or that one would get no colour. Those that are no longer the newest
// also stop moving.
void StoryView::AgeBubbles() {
    const auto all = bubbles();
    int age = static_cast<int>(all.size());
    for (StoryTalkContent* bubble : all) {
        bubble->SetColor(--age);
        if (age > 0) bubble->StopAnim();
    }
}

void StoryView::DestroyContentsByRemoveCharacter(Side side) {
    for (StoryTalkContent* bubble : bubbles())
        if (bubble->side() == side) bubble->node().Destroy();
}

// ViewAllText completes the text and tells whether it was complete before, so one tap finishes the
// typing and the next advances. The bubble and the narration are asked in separate statements;
// joined in one condition, a half-typed bubble would leave the narration typing on.
void StoryView::ClickNext() {
    m_Deps.audio.PlaySE(SoundNameKeys::seTalk);
    const auto all = bubbles();
    const bool wasBubbleComplete = all.empty() || all.back()->ViewAllText();
    const bool wasNarrationComplete = !m_MonologueBg.activeSelf() || m_MonologueContent.ViewAllText();
    if (wasBubbleComplete && wasNarrationComplete) m_OnNext.Publish();
}

} // namespace Orlep
