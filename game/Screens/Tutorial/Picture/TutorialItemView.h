#pragma once

#include "game/Screens/Tutorial/Picture/TutorialModalViewBase.h"

namespace Engine {
class PageIndicator;
}

namespace Orlep {

class IPuzzleTutorialRepository;

/// Explains the rule or the item that the stage has just taught, in pictures that the player leafs through.
/// The pictures of all tutorials lie under "PageParent". Each names its tutorial in `param.tutorial`, and is itself
/// named like its text in the table "Tutorial".
class TutorialItemView final : public ITutorialModalViewBase {
public:
    struct Deps {
        IPuzzleTutorialRepository& tutorialRepository;
    };

    TutorialItemView(Node& node, Deps deps);

    Task<> Open() override;
    Stream<> onClick() override { return m_OnClick.stream(); }

private:
    void Advance();
    void SetPage(int page);
    int lastPage() const { return static_cast<int>(m_Contents.size()) - 1; }

    Deps m_Deps;
    ButtonBase& m_Button = Bind<ButtonBase>("NextButton");
    TextBase& m_ButtonLabel = Bind<TextBase>("NextButton/Label");
    ButtonBase& m_RightButton = Bind<ButtonBase>("RightButton");
    ButtonBase& m_LeftButton = Bind<ButtonBase>("LeftButton");
    TextBase& m_TitleText = Bind<TextBase>("Title");
    TextBase& m_InfoText = Bind<TextBase>("InfoText");
    Engine::PageIndicator& m_Dots;
    std::vector<Node*> m_Pictures = BindNodes("PageParent");
    /// The pictures of the stage's tutorial.
    std::vector<Node*> m_Contents;
    int m_Page = 0;
    Subject<> m_OnClick;
};

} // namespace Orlep
