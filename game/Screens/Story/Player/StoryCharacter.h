#pragma once

#include "framework/UI/Widgets.h"
#include "game/Data/MasterData.h"
#include "game/Screens/Common/Screens.h"

namespace Orlep {

/// Whoever stands on one side of the stage, in the season's clothes and with the line's expression.
class StoryCharacter final : public Component {
public:
    using Component::Component;

    /// A line without a speaker empties the place.
    void Set(const TalkData& data, Season episodeSeason);
    /// An expression that the speaker lacks falls back to the standard one.
    void ChangeFace(TalkData::Face face);
    void Reset();

private:
    Animator& m_Animator = Bind<Animator>();
    Image& m_Body = Bind<Image>("Body");
    Image& m_Face = Bind<Image>("Face");
    int m_CharacterId = 0;
    Season m_Dress = Season::Spring;
};

/// The mark that pops up beside a speaker.
class StoryEmotion final : public Component {
public:
    using Component::Component;

    void ChangeEmotion(TalkData::Emotion emotion);
    void Set(const TalkData& data) { ChangeEmotion(data.emotion); }
    void Reset() { ChangeEmotion(TalkData::Emotion::Empty); }

private:
    Image& m_Mark = Bind<Image>();
};

} // namespace Orlep
