#pragma once

#include "framework/UI/Widgets.h"
#include "game/Data/MasterData.h"
#include "game/Screens/Common/Screens.h"
#include "game/Screens/Story/Typewriter.h"

namespace Orlep {

/// One bubble of the story, or the narration over the picture. It types its text by itself.
class StoryTalkContent final : public Component {
public:
    StoryTalkContent(Node& node, TalkData::Side side) : Component(node), m_Side(side) {}

    TalkData::Side side() const { return m_Side; }

    void SetText(std::string talk) { m_Typewriter.Start(std::move(talk)); }
    /// True if the text was complete already.
    bool ViewAllText() { return m_Typewriter.Complete(); }
    /// A bubble yellows with its age: the number of bubbles that have come since.
    void SetColor(int age);
    void StopAnim();

private:
    void OnUpdate() override { m_Typewriter.Advance(loop().deltaTime()); }

    TalkData::Side m_Side;
    TextBase& m_Text = Bind<TextBase>("Text");
    Image* m_WindowBubble = BindOptional<Image>("Bubble");
    Image* m_WindowHorn = BindOptional<Image>("Horn");
    Animator* m_WindowAnim = node().Get<Animator>();
    Typewriter m_Typewriter{m_Text, loop()};
};

} // namespace Orlep
