/*
 * Declares the book's view, whose state is a set of page numbers counted across the whole strip
 * rather than within a tab. Setup fills them, and paging by tab, arrow, bar or finger works from
 * them. The snap and the page move are kept separately, so that either can be stopped while it
 * waits.
 */
#pragma once

#include "engine/Ui/ScrollView.h"
#include "engine/Ui/Scrollbar.h"
#include "framework/Audio/IAudioPlayer.h"
#include "game/Data/CollectionData.h"
#include "game/Screens/Common/Views.h"

namespace Orlep {

/// The album: the customers' pages, then the toys', then the letters', side by side. They follow the finger freely
/// and then settle on a page.
class CollectionView final : public LogsDispose<ModalViewBase> {
public:
    struct Deps {
        IAudioPlayer& audio;
    };
    CollectionView(Node& node, Deps deps);

    Stream<> onClose() { return m_BackButton.onClick(); }
    // Page clicks go through a subject because the pages are destroyed on closing and rebuilt by
    // Setup, while a subscription here stays valid.
    Stream<int> onClickItem() { return m_OnClickItem; }
    Stream<> onClickComplete() { return m_CompleteButton.onClick(); }

    /// Builds the pages, and opens the book at the first.
    void Setup(const std::vector<CollectionData>& collectionList);
    void UpdateTabNew(bool customer, bool gacha, bool letter);
    Task<> Close() override;

private:
    void AddPages(const std::vector<CollectionData>& collectionList, CollectionCategory category);
    void ShowCount(const std::vector<CollectionData>& collectionList);
    void ShowPlace();

    void OnBeginDrag(const PointerEvent& event);
    void OnEndDrag(const PointerEvent& event);
    Task<> SnapAfterDelay(CancellationToken token);
    int GetNearestPage() const;
    void GoToPage(int target);
    Task<> MovePage(TaskGroup& move);
    void StopMoving();

    // A page is exactly as wide as the viewport, so page n stands at n times this width.
    float pageWidth() const { return m_Scroll.viewportSize().x; }

    Deps m_Deps;
    TextBase& m_CountText = Bind<TextBase>("Count/Value");
    ToggleBase& m_CustomerTab = Bind<ToggleBase>("CustomerTab");
    ToggleBase& m_GachaTab = Bind<ToggleBase>("GachaTab");
    ToggleBase& m_LetterTab = Bind<ToggleBase>("LetterTab");
    ButtonBase& m_NextArrow = Bind<ButtonBase>("NextArrowButton");
    ButtonBase& m_PrevArrow = Bind<ButtonBase>("PrevArrowButton");
    ButtonBase& m_BackButton = Bind<ButtonBase>("CloseButton");
    ButtonBase& m_CompleteButton = Bind<ButtonBase>("CompleteButton");
    ScrollView& m_Scroll = Bind<ScrollView>("Pages");
    Scrollbar& m_ScrollbarH = Bind<Scrollbar>("PageBar");
    Node& m_PageTemplate = BindNode("PageTemplate");
    Animator& m_Decoration = Bind<Animator>("Decoration");
    // Shortest drag that turns the page; a drag of exactly this length does not.
    float m_MinDragX = node().param<float>("minDragX", 100);
    Seconds m_SnapDelay{node().param<float>("snapDelay", 0.15f)};
    Subject<int> m_OnClickItem;

    // The page shown or being moved to, from 0 to m_TotalPage - 1, or 0 when there are none.
    int m_CurrentPage = 0;
    // First gacha page, which equals the number of customer pages.
    int m_GachaPage = 0;
    // First letter page; equal to m_TotalPage when there are no letters.
    int m_LetterPage = 0;
    int m_TotalPage = 0;
    float m_DragStartX = 0;
    // Raised while MovePage runs, so that the scroll and bar events it causes are not taken for
    // the player's.
    bool m_IsMoving = false;
    CancellationSource m_Snap;
    // Holds the running page move; clearing it ends the move.
    TaskGroup m_Move{*this};
};

} // namespace Orlep
