/*
 * Moves the content under the window by drag, wheel, glide, slide or code. The steps work on an
 * offset, which is not stored but read from the content's position and written back to it. Pointer
 * handlers set the offset, the velocity or a slide target. Once a frame the late update measures
 * the speed of a drag, slides to the target or glides on, in that order of precedence, and then
 * updates the scrollbar and reports movement.
 */
#include "engine/Ui/ScrollView.h"

#include "engine/Scene/World.h"
#include "engine/Ui/ContentFit.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/Neighbour.h"
#include "engine/Ui/Scrollbar.h"

namespace Engine {
namespace {

// Rates are per second, in the exponent.
constexpr float Friction = 2.5f;
constexpr float FrictionPastEnd = 25;
constexpr float SpringRate = 14;
constexpr float VelocitySmoothing = 20;

constexpr float RestingSpeed = 8;
constexpr float RestingDistance = 0.5f;
constexpr float FlickSpeed = 400;
constexpr float PageTurnShare = 0.25f;
constexpr float WheelStep = 160;
constexpr float PullResistance = 0.55f;

/// Between the content's movement, with y up, and the window's over the content, with y down.
constexpr Vec2 Reversed{-1, 1};

// The share that is left after a time. Shares multiply, so two frames of 0.01 s leave as much as
// one of 0.02 s and the motion does not depend on the frame rate.
float Decay(float rate, float seconds) {
    return std::exp(-rate * seconds);
}

/// How far the content follows a pull beyond its end: ever less, and never a whole window.
float RubberBand(float pull, float window) {
    // In a window of 400, a pull of 200 moves the content by 110 / 1.275, about 86. The sign of
    // the pull is kept, and an empty window gives 0 instead of a division by zero.
    return window > 0 ? pull * PullResistance / (std::abs(pull) * PullResistance / window + 1) : 0;
}

// Moves one axis for one frame, with the velocity in the direction of the offset.
void GlideAlong(float& offset, float& velocity, float range, bool isElastic, float seconds) {
    offset += velocity * seconds;
    // With a range of 500, an offset of 530 splits into 500 inside and 30 beyond, and one of -20
    // into 0 and -20.
    const float inside = std::clamp(offset, 0.0f, range), beyond = offset - inside;
    velocity *= Decay(beyond == 0 ? Friction : FrictionPastEnd, seconds);
    // Exponential decay never reaches zero by itself, so slow movement is cut off. Without
    // elasticity an end stops it dead.
    if (std::abs(velocity) < RestingSpeed || (beyond != 0 && !isElastic)) velocity = 0;

    const float remaining = isElastic ? beyond * Decay(SpringRate, seconds) : 0;
    offset = inside + (std::abs(remaining) < RestingDistance ? 0 : remaining);
}

} // namespace

ScrollView::ScrollView(Node& node) : Component(node) {
    node.GetOrAdd<TouchArea>();
    node.SetClips(true);
}

void ScrollView::Configure(const LayoutElement& element) {
    Image::AddBackground(node(), element);
    m_Axes =
        element.Choose<Vec2>("direction", {{"vertical", {0, 1}}, {"horizontal", {1, 0}}, {"both", {1, 1}}}, m_Axes);
    // Kept apart from m_Axes, which code may switch off later: a view locked to the player still
    // glides, springs back and pages along its direction.
    m_Direction = m_Axes;
    m_IsPaging = element.Get("paging", false);
    m_PageSize = element.Get("pageSize", 0.0f);
    m_HasInertia = element.Get("inertia", true);
    m_IsElastic = element.Get("elastic", true);
    m_ScrollbarName = element.Get<std::string>("scrollbar", "");
}

void ScrollView::Assemble(const LayoutElement& element) {
    if (node().children().empty()) element.Fail("a scroll view needs a child as its content");
    m_Content = node().children().front();

    // Along a scrolling axis the content hangs from the start. Across it, one without a size fills the window.
    Node& inner = content();
    const Vec2 given = inner.sizeDelta(), start{0, 1};
    Vec2 min = inner.anchorMin(), max = inner.anchorMax(), alignment = inner.alignment();
    // Pointers to members let the same lines serve x and y.
    for (float Vec2::* axis : {&Vec2::x, &Vec2::y}) {
        if (m_Axes.*axis != 0) {
            min.*axis = max.*axis = alignment.*axis = start.*axis;
        } else if (given.*axis == 0) {
            min.*axis = 0;
            max.*axis = 1;
        }
    }
    inner.SetAnchors(min, max);
    inner.SetAlignment(alignment);
}

void ScrollView::OnStart() {
    if (!m_ScrollbarName.empty()) SetScrollbar(&FindNeighbour<Scrollbar>(node(), m_ScrollbarName));
}

void ScrollView::SetScrollbar(Scrollbar* scrollbar) {
    // A bar set by code before the start thus wins over the one that the layout names.
    m_ScrollbarName.clear();
    // UpdateScrollbar may have hidden the old bar, so it is shown again before it is let go.
    if (m_Scrollbar) m_Scrollbar->SetActive(true);
    m_Scrollbar = scrollbar;
    m_ScrollbarSubscription.Reset();
    if (!scrollbar) return;
    m_ScrollbarSubscription = Watch(scrollbar->onValueChanged(), [this](float value) {
        m_Scrollbar->isVertical() ? SetVerticalPosition(value) : SetHorizontalPosition(value);
    });
}

Vec2 ScrollView::offset() const {
    // Content at (-30, 50) gives the offset (30, 50). Applying the factor twice cancels out, so
    // SetOffset uses the same one.
    return content().position() * Reversed;
}

void ScrollView::SetOffset(Vec2 offset) {
    content().SetPosition(offset * Reversed);
}

Vec2 ScrollView::range() const {
    const Vec2 excess = content().size() - viewportSize();
    return {std::max(excess.x, 0.0f), std::max(excess.y, 0.0f)};
}

Vec2 ScrollView::Clamped(Vec2 offset) const {
    // Across the scrolling axis the position is the layout's, such as a margin.
    for (float Vec2::* axis : {&Vec2::x, &Vec2::y})
        if (m_Direction.*axis != 0) offset.*axis = std::clamp(offset.*axis, 0.0f, range().*axis);
    return offset;
}

void ScrollView::RebuildContent() {
    // Brings the content's size up to date at once, because the callers go on to compute with
    // range().
    if (ContentFit* fit = content().Get<ContentFit>()) fit->Rebuild();
}

Vec2 ScrollView::normalizedPosition() const {
    // Content that fits leaves no room to divide by, so the remembered value is returned. An
    // offset of 100 in a room of 400 is 0.25 for x but 0.75 for y.
    const Vec2 room = range();
    return {room.x > 0 ? offset().x / room.x : m_PositionWhenFitting.x,
            room.y > 0 ? 1 - offset().y / room.y : m_PositionWhenFitting.y};
}

void ScrollView::SetHorizontalPosition(float position) {
    RebuildContent();
    StopMovement();
    m_PositionWhenFitting.x = position;
    SetOffset({position * range().x, offset().y});
}

void ScrollView::SetVerticalPosition(float position) {
    RebuildContent();
    StopMovement();
    m_PositionWhenFitting.y = position;
    SetOffset({offset().x, (1 - position) * range().y});
}

void ScrollView::CenterOn(const Node& target) {
    RebuildContent();
    StopMovement();
    Vec2 middle = target.rect().center();
    // Adding up the local positions on the way to this node carries the centre into the window's
    // coordinates.
    for (const Node* at = &target; at && at != &node(); at = at->parent()) middle = middle + at->localPosition();
    // A target 100 below the middle of the window raises the downward offset by 100.
    SetOffset(Clamped(offset() - (middle - node().rect().center()) * Reversed));
}

void ScrollView::StopMovement() {
    m_Velocity = {};
    m_SlideTarget.reset();
}

float ScrollView::pageLength() const {
    return std::max(m_PageSize > 0 ? m_PageSize : pagesSideways() ? viewportSize().x : viewportSize().y, 1.0f);
}

int ScrollView::pageCount() const {
    // Content of 1200 in a window of 400 has a range of 800, so two steps and three pages. Content
    // that fits is one page.
    return RoundToInt((pagesSideways() ? range().x : range().y) / pageLength()) + 1;
}

Vec2 ScrollView::OffsetOfPage(int page) const {
    const float start = float(page) * pageLength();
    return Clamped(pagesSideways() ? Vec2{start, offset().y} : Vec2{offset().x, start});
}

void ScrollView::SetPage(int page) {
    // The page is stored before listeners hear of it, so currentPage() already agrees with the
    // event.
    if (std::exchange(m_Page, page) != page) m_OnPageChanged.Publish(page);
}

void ScrollView::GoToPage(int page) {
    RebuildContent();
    page = std::clamp(page, 0, pageCount() - 1);
    m_Velocity = {};
    m_SlideTarget = OffsetOfPage(page);
    SetPage(page);
}

void ScrollView::JumpToPage(int page) {
    GoToPage(page);
    // A listener to the page change may have destroyed this view.
    if (destroyed()) return;
    SetOffset(OffsetOfPage(m_Page));
    StopMovement();
}

int ScrollView::PageAfterDrag() const {
    const Vec2 along = pagesSideways() ? Vec2{1, 0} : Vec2{0, 1};
    const float page = Dot(offset(), along) / pageLength(), speed = Dot(m_Velocity * Reversed, along);
    // A quick flick decides by its direction alone, a slow drag by its distance from the current
    // page. From page 1, letting go at 1.15 stays there, and at 1.3 goes on to 2.
    const float lead = std::abs(speed) > FlickSpeed ? speed : page - float(m_Page);
    if (std::abs(lead) < PageTurnShare) return m_Page;
    // This may lie outside the pages, such as -1. GoToPage clamps it.
    return static_cast<int>(lead > 0 ? std::ceil(page) : std::floor(page));
}

void ScrollView::OnDragPossible(const PointerEvent&) {
    m_Velocity = {};
}

bool ScrollView::AcceptsDrag(const PointerEvent& event) {
    if (isDragging() || m_Axes == Vec2{}) return false;
    // A drag across this view's axis belongs to a scroll view around it, if there is one.
    const Vec2 moved = event.position - event.pressPosition;
    // The longer component decides: a move of (30, 10) asks whether x scrolls.
    const bool isAlong = (std::abs(moved.x) > std::abs(moved.y) ? m_Axes.x : m_Axes.y) != 0;
    return isAlong || !node().parent()->GetInParents<ScrollView>();
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    StopMovement();
    m_DragPointer = event.pointerId;
    m_DragStartOffset = offset();
    // Taken from the press and not from the current point, so the way covered before the drag
    // began counts too.
    m_DragStartPoint = node().ScreenToLocal(event.pressPosition);
    m_OnBeginDrag.Publish(event);
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (m_DragPointer != event.pointerId) return;
    // Measured from the start of the drag each time, so clamping and resistance do not add up from
    // event to event.
    const Vec2 moved = (node().ScreenToLocal(event.position) - m_DragStartPoint) * m_Axes;
    const Vec2 wanted = m_DragStartOffset + moved * Reversed, inside = Clamped(wanted);
    const Vec2 pull = m_IsElastic ? wanted - inside : Vec2{};
    SetOffset(inside + Vec2{RubberBand(pull.x, viewportSize().x), RubberBand(pull.y, viewportSize().y)});
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
    if (m_DragPointer != event.pointerId) return;
    m_DragPointer.reset();
    // PageAfterDrag needs the velocity of the drag, so this comes before anything clears it.
    if (m_IsPaging) GoToPage(PageAfterDrag());
    if (!m_HasInertia) m_Velocity = {};
    m_OnEndDrag.Publish(event);
}

void ScrollView::OnWheel(const PointerEvent& event) {
    const float notches = event.delta.y != 0 ? -event.delta.y : event.delta.x;
    if (isDragging() || notches == 0 || m_Axes == Vec2{}) return;
    if (m_IsPaging) {
        // A touchpad sends a stream of notches, which must not leaf through the whole book.
        if (!m_SlideTarget) GoToPage(m_Page + (notches > 0 ? 1 : -1));
        return;
    }
    // A view that scrolls only sideways also obeys the ordinary wheel. One with both axes goes
    // sideways only if the event has no vertical part.
    const bool isSideways = m_Axes.y == 0 || (m_Axes.x != 0 && event.delta.y == 0);
    m_Velocity = {};
    m_SlideTarget =
        Clamped(m_SlideTarget.value_or(offset()) + (isSideways ? Vec2{1, 0} : Vec2{0, 1}) * notches * WheelStep);
}

void ScrollView::OnDisable() {
    m_DragPointer.reset();
    // Finishes the slide at once, so the view does not stay between two pages.
    if (m_SlideTarget && m_Content) SetOffset(*m_SlideTarget);
    StopMovement();
}

void ScrollView::OnLateUpdate() {
    if (!m_Content) return;
    // What was added in this frame counts already, or the content would spring to an end that is no longer one.
    world().FlushLayout();
    const float seconds = loop().deltaTime();
    if (isDragging() && seconds > 0) {
        const Vec2 current = (offset() - m_LastOffset) * Reversed / seconds;
        // At 60 frames a second about 72% of the old velocity is kept, which evens out jerks of
        // the finger.
        m_Velocity = Lerp(current, m_Velocity, Decay(VelocitySmoothing, seconds));
    } else if (m_SlideTarget) {
        Slide(seconds);
    } else if (!isDragging()) {
        Glide(seconds);
    }

    UpdateScrollbar();
    // The old offset is swapped out and compared with the new one. Listeners come last, after the
    // scrollbar is in step.
    if (std::exchange(m_LastOffset, offset()) != offset()) m_OnScrolled.Publish(normalizedPosition());
}

void ScrollView::Glide(float seconds) {
    Vec2 at = offset(), velocity = m_Velocity * Reversed;
    for (float Vec2::* axis : {&Vec2::x, &Vec2::y})
        if (m_Direction.*axis != 0) GlideAlong(at.*axis, velocity.*axis, range().*axis, m_IsElastic, seconds);
    m_Velocity = velocity * Reversed;
    SetOffset(at);
}

void ScrollView::Slide(float seconds) {
    // At 60 frames a second about 79% of the way is left after each frame.
    const Vec2 remaining = (offset() - *m_SlideTarget) * Decay(SpringRate, seconds);
    const bool hasArrived = remaining.length() < RestingDistance;
    SetOffset(hasArrived ? *m_SlideTarget : *m_SlideTarget + remaining);
    if (hasArrived) m_SlideTarget.reset();
}

void ScrollView::UpdateScrollbar() {
    if (!m_Scrollbar) return;
    float Vec2::* axis = m_Scrollbar->isVertical() ? &Vec2::y : &Vec2::x;
    m_Scrollbar->SetActive(range().*axis > 0);
    // Beyond this line the content is longer than the window, so the division below is never by
    // zero. A window of 400 over 1600 gives a handle of 0.25.
    if (range().*axis <= 0) return;
    m_Scrollbar->SetHandleSize(viewportSize().*axis / content().size().*axis);
    // With a notification the bar would set the view's position in turn, which stops all movement.
    m_Scrollbar->SetValueWithoutNotify(normalizedPosition().*axis);
}

} // namespace Engine
