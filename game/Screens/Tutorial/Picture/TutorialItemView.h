#pragma once

#include "game/Data/TutorialType.h"
#include "game/Screens/Common/IPuzzleTutorialRepository.h"
#include "game/Screens/Tutorial/Picture/TutorialModalViewBase.h"

namespace Engine {
class PageIndicator;
}

namespace Orlep {

/// Explains the rule or the item that the stage has just taught, in pictures that the player leafs through.
/// The pictures of all tutorials lie under "PageParent"; the table "PageList" groups them into pages, one run of
/// pictures for a tutorial each, with the keys of their texts in the table "Tutorial". The first page of the stage's
/// tutorial is shown, and the player leafs through it alone.
class TutorialItemView final : public ITutorialModalViewBase {
public:
    struct Deps {
        IPuzzleTutorialRepository& tutorialRepository;
    };

    struct TutorialContent {
        Node* image;
        std::string localizeKey;
    };
    struct TutorialPage {
        TutorialType type;
        std::string titleLocalizeKey;
        std::vector<TutorialContent> contentList;
    };

    TutorialItemView(Node& node, Deps deps);

    Task<> Open() override;
    Stream<> onClick() override { return m_OnClick.stream(); }

private:
    void Advance();
    void SetPage(int page);
    std::vector<TutorialPage> ReadPages() const;
    int lastPage() const { return static_cast<int>(m_ActivePage->contentList.size()) - 1; }

    Deps m_Deps;
    ButtonBase& m_Button = Bind<ButtonBase>("NextButton");
    TextBase& m_ButtonLabel = Bind<TextBase>("NextButton/Label");
    ButtonBase& m_RightButton = Bind<ButtonBase>("RightButton");
    ButtonBase& m_LeftButton = Bind<ButtonBase>("LeftButton");
    TextBase& m_TitleText = Bind<TextBase>("Title");
    TextBase& m_InfoText = Bind<TextBase>("InfoText");
    Engine::PageIndicator& m_Dots;
    Node& m_PageParent = BindNode("PageParent");
    std::vector<TutorialPage> m_PageList = ReadPages();
    const TutorialPage* m_ActivePage = nullptr;
    int m_Page = 0;
    Subject<> m_OnClick;
};

} // namespace Orlep
