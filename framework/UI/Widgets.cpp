/*
 * Registers the game's layout elements and gives its buttons, toggles and texts their own
 * behaviour. Each override filters or records an event, then hands over to the engine's base
 * class.
 */
#include "framework/UI/Widgets.h"

#include "engine/Scene/World.h"
#include "engine/Services/ICrashReporter.h"
#include "engine/Ui/Widgets.h"
#include "framework/UI/Adjusters.h"

namespace Corvane {
namespace {

// Lets through the first finger and the hovering pointer; the toggle handlers drop the rest.
bool IsPrimary(const PointerEvent& event) {
    return event.pointerId == 0 || event.pointerId == HoverPointer;
}

template <class Adjuster>
ElementType ElementWith() {
    // The element's own data is ignored here; adjusters read their parameters from the node.
    return {.build = [](Node& node, const LayoutElement&) { node.Add<Adjuster>(); }};
}

} // namespace

void RegisterLayoutElements(Layouts& layouts) {
    layouts.Register("Button", ElementOf<ButtonBase>());
    layouts.Register("Toggle", ElementOf<ToggleBase>());
    layouts.Register("Text", ElementOf<TextBase>());
    layouts.Register("CameraAdjuster", ElementWith<CameraAdjuster>());
    layouts.Register("FullScreen", ElementWith<FullScreenAdjuster>());
    layouts.Register("SafeArea", ElementWith<SafeAreaAdjuster>());
}

void ButtonBase::OnStart() {
    Button::OnStart();
    // Computed again because SetEnableSpan may have changed the span since construction. Later
    // changes do not reach the window.
    m_Window = std::chrono::milliseconds(m_EnableSpan);
    if (const Image* image = node().Get<Image>()) m_BaseColor = image->color();
}

void ButtonBase::OnClicked() {
    // A dropped tap does not extend the window. With a span of 100 ms, a click at 2.00 s blocks
    // one at 2.05 s, and one at 2.12 s passes and blocks until 2.22 s.
    if (loop().time() < m_NextClickTime) return;
    m_NextClickTime = loop().time() + m_Window.count();
    Button::OnClicked();
}

void ToggleBase::OnPointerDown(const PointerEvent& event) {
    if (IsPrimary(event)) Toggle::OnPointerDown(event);
}

void ToggleBase::OnPointerUp(const PointerEvent& event) {
    if (IsPrimary(event)) Toggle::OnPointerUp(event);
}

void ToggleBase::OnPointerEnter(const PointerEvent& event) {
    if (IsPrimary(event)) Toggle::OnPointerEnter(event);
}

void ToggleBase::OnPointerExit(const PointerEvent& event) {
    if (IsPrimary(event)) Toggle::OnPointerExit(event);
}

void TextBase::SetNumberSpriteText(int number) {
    std::string tags;
    // Digits come out last first, so each tag goes in at the front: 307 yields 7, 0, then 3. The
    // test comes after the body so that 0 still shows one sprite.
    do {
        tags.insert(0, Format("<sprite={0}>", number % 10));
        number /= 10;
    } while (number > 0);
    SetText(std::move(tags));
}

void TextBase::OnDisable() {
    std::string trail;
    // Lists names from this node up to its root, one on each line, to tell which text was hidden.
    for (const Node* step = &node(); step; step = step->parent()) trail.append(step->name()).push_back('\n');
    world().service<ICrashReporter>().SetCustomKey("TEXT_DISABLE", trail);
    Text::OnDisable();
}

} // namespace Corvane
