/*
 * Builds an episode's banner from a background and up to three characters, at the left, centre and
 * right.
 */
#include "game/Screens/Story/EpisodeBanner.h"

#include "engine/Core/Format.h"
#include "game/Screens/Story/StoryDress.h"
#include "game/Services/LoadUtility.h"

namespace Orlep {

void EpisodeBanner::Set(const EpisodeMasterData& episode) {
    // This must come before the characters, because it hides all three images; after the loop it
    // would leave none of them showing.
    SetBackground(Format("TaskListStoryBG{0:00}", episode.bgImageId));
    for (const auto& character : episode.characterList) SetCharacterImage(character, episode.season);
}

void EpisodeBanner::SetBackground(std::string_view spriteName) {
    m_Bg.SetSprite(spriteName);
    for (Image* image : {&m_CharacterLeft, &m_CharacterCenter, &m_CharacterRight}) image->SetActive(false);
}

void EpisodeBanner::SetCharacterImage(const EpisodeMasterData::CharacterInfo& character, Season season) {
    using Direction = EpisodeMasterData::Direction;
    Image* image = ImageAt(character.position);
    // A position other than the three has no image, and that character is skipped.
    if (!image) return;
    // An id below 1 loads no picture, though the direction is still applied below. An empty
    // direction keeps the flip that the image already has.
    if (character.id >= 1)
        LoadUtility::LoadTaskCharacter(*image, character.id, StoryDress::OfBanner(character.id, season));
    // The pictures face left.
    if (character.direction != Direction::empty) image->SetFlipX(character.direction == Direction::right);
}

Image* EpisodeBanner::ImageAt(EpisodeMasterData::Position position) const {
    switch (position) {
    case EpisodeMasterData::Position::left: return &m_CharacterLeft;
    case EpisodeMasterData::Position::center: return &m_CharacterCenter;
    case EpisodeMasterData::Position::right: return &m_CharacterRight;
    default: return nullptr;
    }
}

} // namespace Orlep
