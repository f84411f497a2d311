#pragma once

#include "game/Screens/Common/Views.h"
#include "game/Screens/Story/BubbleTemplates.h"
#include "game/Screens/Story/Player/StoryCharacter.h"
#include "game/Screens/Story/Player/StoryTalkContent.h"

namespace Corvane {
class IAudioPlayer;
}

namespace Orlep {

class ILocalizeController;

/// An episode on the screen: a picture with a speaker on either side, and below it their bubbles, the newest last.
class StoryView final : public ModalViewBase {
public:
    struct Deps {
        ILocalizeController& localize;
        IAudioPlayer& audio;
    };

    StoryView(Node& node, Deps deps);

    /// A tap on a complete line. A line that only changes the scene raises it by itself, from inside View.
    Stream<> onNext() { return m_OnNext; }
    Stream<> onClose() { return m_CloseButton.onClick(); }
    Stream<> onSkip() { return m_SkipButton.onClick(); }
    Stream<> onLog() { return m_LogButton.onClick(); }

    /// Drops all that is left of the last episode.
    void Reset();
    void Set(const EpisodeMasterData& episodeData);
    void View(const TalkData& data);
    /// Offers the close button below the last bubble.
    void ViewLast();
    void ForceViewAllText();

private:
    /// One side of the stage.
    struct Place {
        StoryCharacter& character;
        StoryEmotion& emotion;
        Node& namePlate;
        TextBase& name;
        int characterId = 0;
    };

    Place BindPlace(const std::string& side) const;
    std::vector<StoryTalkContent*> bubbles() const { return m_LayoutGroup.GetAll<StoryTalkContent>(); }
    std::string TextOf(const TalkData& data) const;

    void ShowButtons(bool isAtEnd);
    void SetBg(int bgId);
    void Narrate(const TalkData& data);
    void Speak(const TalkData& data, Place& speaker, Place& listener);
    void CreateBubble(const TalkData& data);
    void AgeBubbles();
    void DestroyContentsByRemoveCharacter(TalkData::Side side);
    void ClickNext();

    Deps m_Deps;
    Image& m_Bg = Bind<Image>("Bg");
    Place m_Left = BindPlace("Left");
    Place m_Right = BindPlace("Right");
    Node& m_MonologueBg = BindNode("MonologueBg");
    StoryTalkContent& m_MonologueContent = Bind<StoryTalkContent>("Monologue", TalkData::Side::Center);
    BubbleTemplates& m_Templates = Bind<BubbleTemplates>("Templates");
    Node& m_LayoutGroup = BindNode("Bubbles");
    ButtonBase& m_NextButton = Bind<ButtonBase>("NextButton");
    ButtonBase& m_CloseButton = Bind<ButtonBase>("CloseButton");
    ButtonBase& m_SkipButton = Bind<ButtonBase>("SkipButton");
    ButtonBase& m_LogButton = Bind<ButtonBase>("LogButton");

    Subject<> m_OnNext;
    EpisodeMasterData m_EpisodeData;
};

} // namespace Orlep
