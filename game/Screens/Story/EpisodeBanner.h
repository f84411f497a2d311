#pragma once

#include "framework/UI/Widgets.h"
#include "game/Data/MasterData.h"
#include "game/Screens/Common/Screens.h"

namespace Orlep {

/// The picture of a row in the task list or the story list: a background, and up to three of an episode's cast.
class EpisodeBanner final : public Component {
public:
    using Component::Component;

    void Set(const EpisodeMasterData& episode);
    /// A background with nobody in front of it.
    void SetBackground(std::string_view spriteName);

private:
    void SetCharacterImage(const EpisodeMasterData::CharacterInfo& character, Season season);
    Image* ImageAt(EpisodeMasterData::Position position) const;

    Image& m_Bg = Bind<Image>("Bg");
    Image& m_CharacterLeft = Bind<Image>("CharacterLeft");
    Image& m_CharacterCenter = Bind<Image>("CharacterCenter");
    Image& m_CharacterRight = Bind<Image>("CharacterRight");
};

} // namespace Orlep
