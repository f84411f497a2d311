/*
 * Dresses and animates a speaker, and shows the emotion mark. Set settles the dress first, because
 * the body sprite and the face both depend on it.
 */
#include "game/Screens/Story/Player/StoryCharacter.h"

#include "engine/Core/Format.h"
#include "engine/Scene/World.h"
#include "engine/Services/SpriteCatalog.h"
#include "game/Screens/Story/StoryDress.h"
#include "game/Services/LoadUtility.h"

namespace Orlep {

void StoryCharacter::Set(const TalkData& data, Season episodeSeason) {
    if (data.characterId < 1) return Reset();
    // The exchange yields the previous id, so the same speaker plays Speak on the next line. Reset
    // puts it to 0, and whoever comes after that plays Enter, even the same character.
    const bool enters = std::exchange(m_CharacterId, data.characterId) != data.characterId;
    m_Dress = StoryDress::OfSpeaker(m_CharacterId, data.season, episodeSeason);
    m_Body.SetSprite(Format("StoryBody{0:00}{1}", m_CharacterId, LoadUtility::SeasonSuffix(m_Dress)));
    ChangeFace(data.face);
    SetActive(true);
    m_Animator.Play(enters ? "Enter" : "Speak");
}

void StoryCharacter::ChangeFace(TalkData::Face face) {
    // The wanted face is tried first, then the standard one; the throw is reached when neither
    // loads.
    for (const TalkData::Face candidate : {face, TalkData::Face::Standard})
        if (LoadUtility::LoadStoryCharacterFacialImage(m_Face, m_CharacterId, candidate, m_Dress)) return;
    throw std::logic_error("標準の表情が定義されていません");
}

void StoryCharacter::Reset() {
    m_CharacterId = 0;
    SetActive(false);
}

void StoryEmotion::ChangeEmotion(TalkData::Emotion emotion) {
    // Hidden first in any case, so that the mark pops up anew.
    SetActive(false);
    if (emotion == TalkData::Emotion::Empty) return;
    const SpriteInfo* mark = world().sprites().Find("Emotion_" + NameOf(emotion));
    // The mark is hidden by now, so a missing sprite leaves no old mark standing.
    if (!mark) throw std::logic_error(Format("番号 : {0} の感情表現が定義されていません", NameOf(emotion)));
    m_Mark.SetSprite(mark);
    SetActive(true);
}

} // namespace Orlep
