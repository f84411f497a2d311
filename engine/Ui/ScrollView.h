#pragma once

#include "engine/Scene/Pointer.h"

namespace Engine {

class Scrollbar;

/// A window on its first child, the content, which drags and the wheel move. It glides on after a drag and springs
/// back from its ends, or with paging settles on a page.
///
/// The content hangs from the top or the left edge, and its `position` is all the state there is: code may set it.
class ScrollView : public Component, public IDragHandler, public IWheelHandler {
public:
    static constexpr bool comesFromLayout = true;

    explicit ScrollView(Node& node);
    void Configure(const LayoutElement& element);
    void Assemble(const LayoutElement& element);

    Node& content() const { return *m_Content; }
    Vec2 viewportSize() const { return node().size(); }
    /// Whether the player can move it along that axis. Code always can.
    void SetHorizontal(bool scrolls) { m_Axes.x = scrolls ? 1 : 0; }
    void SetVertical(bool scrolls) { m_Axes.y = scrolls ? 1 : 0; }

    /// x is 0 at the left and 1 at the right; y is 1 at the top and 0 at the bottom. Beyond an end it lies outside.
    /// Content that fits keeps the value that it was given. Setting it stops any movement.
    Vec2 normalizedPosition() const;
    float horizontalPosition() const { return normalizedPosition().x; }
    float verticalPosition() const { return normalizedPosition().y; }
    void SetHorizontalPosition(float position);
    void SetVerticalPosition(float position);
    /// Brings a node inside the content to the middle of the window, as far as the ends allow.
    void CenterOn(const Node& target);

    /// Of the content, in pixels a second, with y up.
    Vec2 velocity() const { return m_Velocity; }
    void SetVelocity(Vec2 velocity) { m_Velocity = velocity; }
    void StopMovement();
    bool isDragging() const { return m_DragPointer.has_value(); }

    /// Pages run along x if the view scrolls that way. Each is as long as the window unless `pageSize` says otherwise.
    int pageCount() const;
    /// The page that it rests on or is heading for.
    int currentPage() const { return m_Page; }
    /// Slides there. The page is clamped.
    void GoToPage(int page);
    void JumpToPage(int page);

    /// The bar that follows and moves the view, or null. Set null to drive a bar yourself.
    Scrollbar* scrollbar() const { return m_Scrollbar.get(); }
    void SetScrollbar(Scrollbar* scrollbar);

    Stream<PointerEvent> onBeginDrag() { return m_OnBeginDrag; }
    Stream<PointerEvent> onEndDrag() { return m_OnEndDrag; }
    /// The normalised position, late in each frame in which the content has moved.
    Stream<Vec2> onScrolled() { return m_OnScrolled; }
    Stream<int> onPageChanged() { return m_OnPageChanged; }

private:
    void OnDragPossible(const PointerEvent& event) override;
    bool AcceptsDrag(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(const PointerEvent& event) override;
    void OnStart() override;
    void OnDisable() override;
    void OnLateUpdate() override;

    /// How far the window has moved over the content, rightwards and downwards, and how far it can.
    Vec2 offset() const;
    void SetOffset(Vec2 offset);
    Vec2 range() const;
    Vec2 Clamped(Vec2 offset) const;
    bool pagesSideways() const { return m_Direction.x != 0; }
    float pageLength() const;
    Vec2 OffsetOfPage(int page) const;
    int PageAfterDrag() const;
    void SetPage(int page);
    void RebuildContent();
    void Glide(float seconds);
    void Slide(float seconds);
    void UpdateScrollbar();

    Subject<PointerEvent> m_OnBeginDrag;
    Subject<PointerEvent> m_OnEndDrag;
    Subject<Vec2> m_OnScrolled;
    Subject<int> m_OnPageChanged;
    Handle<Node> m_Content;
    Handle<Scrollbar> m_Scrollbar;
    std::string m_ScrollbarName;
    Subscription m_ScrollbarSubscription;

    Vec2 m_Direction{0, 1}; // 1 along each axis that scrolls.
    Vec2 m_Axes{0, 1};      // Those of them that the player may move.
    Vec2 m_Velocity;
    Vec2 m_PositionWhenFitting{0, 1};
    Vec2 m_LastOffset;
    Vec2 m_DragStartOffset;
    Vec2 m_DragStartPoint;
    std::optional<Vec2> m_SlideTarget;
    std::optional<int> m_DragPointer;
    float m_PageSize = 0;
    int m_Page = 0;
    bool m_IsPaging = false;
    bool m_HasInertia = true;
    bool m_IsElastic = true;
};

} // namespace Engine
