#pragma once

#include "framework/UI/Widgets.h"
#include "game/Screens/Common/Screens.h"
#include "game/Screens/Story/Typewriter.h"

namespace Orlep {

struct TalkData;

/// A window that types out one line, for any layout with a "Window", a "Text" and perhaps an "Arrow".
class TalkWindow final : public Component {
public:
    using Component::Component;

    void Set(const TalkData& data, int chapterId);
    /// An empty text hides the window. A chapter other than 0 becomes the table of any key that is bound later.
    void SetText(std::string text, int chapterId);
    void SetEmpty() { SetAcitveWindow(false); }
    void SetAcitveWindow(bool activeState);
    /// True if the line was complete already.
    bool ViewAllText() { return m_Typewriter.Complete(); }
    /// Replaces the line, and shows it whole.
    void ChangeLocalize(std::string text);

private:
    void OnUpdate() override { m_Typewriter.Advance(loop().deltaTime()); }

    Image& m_Window = Bind<Image>("Window");
    TextBase& m_Text = Bind<TextBase>("Text");
    Node* m_Arrow = BindOptionalNode("Arrow");
    Typewriter m_Typewriter{m_Text, loop(), node().param<float>("viewSpeed", Typewriter::s_ViewSpeed)};
};

} // namespace Orlep
