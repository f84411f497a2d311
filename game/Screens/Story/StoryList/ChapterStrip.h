#pragma once

#include "engine/Scene/Tween.h"
#include "engine/Ui/ScrollView.h"
#include "framework/UI/Widgets.h"
#include "game/Screens/Common/Screens.h"

namespace Orlep {

/// One tab of the strip.
class StoryListChapterToggle final : public Component {
public:
    StoryListChapterToggle(Node& node, int chapterNum) : Component(node) {
        node.SetName(Format("Chapter{0}", chapterNum));
        for (TextBase* label : node.GetAll<TextBase>()) label->SetArguments(chapterNum);
    }

    ToggleBase& toggle() const { return m_Toggle; }

private:
    ToggleBase& m_Toggle = Bind<ToggleBase>();
};

/// The story list's row of chapter tabs. However it is moved, it comes to rest with one of them in the middle.
class ChapterStrip final : public Component {
public:
    explicit ChapterStrip(Node& node);

    /// The chapter on which it has come to rest.
    Stream<int> onSnapped() const { return m_OnSnapped; }

    /// Chapters 1 to `count`, scrolled to the last.
    void CreateChapters(int count);
    void DestroyChapters();
    /// Lights a tab and offers the arrows that lead on from it.
    void Select(int chapter);
    void SnapChapter(int target);
    /// No snap that has begun, or that a drag has left pending, will arrive.
    void CancelSnaps();

private:
    int count() const { return static_cast<int>(m_ChapterButtons.size()); }
    int GetNearest() const;
    Task<> SnapOnceSlow(TaskGroup& group);
    void OnLateUpdate() override { ApplyChapterScale(); }
    void ApplyChapterScale();

    ScrollView& m_ChapterScrollRect = Bind<ScrollView>("Chapters");
    ButtonBase& m_ChapterLeftButton = Bind<ButtonBase>("LeftButton");
    ButtonBase& m_ChapterRightButton = Bind<ButtonBase>("RightButton");
    Node& m_ChapterTemplate = BindNode("ChapterTemplate");
    float m_ChapterHorizontalDistance = node().param<float>("distance", 322.87F);
    float m_SnapSpeed = node().param<float>("snapSpeed", 50);
    Vec2 m_ChapterMinSize = node().param<Vec2>("minTabSize", {271.94F, 89.33F});

    std::vector<StoryListChapterToggle*> m_ChapterButtons;
    int m_Selected = 1;
    Tween m_Snap;
    TaskGroup m_PendingSnap{*this};
    Subject<int> m_OnSnapped;
};

} // namespace Orlep
