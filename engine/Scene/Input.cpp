/*
 * Turns platform input into calls on node handlers. A position is tested against the touch targets
 * of the draw order, and from the node hit the search climbs to the nearest one with an active
 * handler of the wanted kind. A record for each pointer id carries a press from PointerDown
 * through the moves to Release, with handles to the nodes it hovers, touched, pressed and drags.
 * Hooks may call back in or destroy nodes, so state is mostly updated before a hook runs. The
 * touch point searches run the same hit test the other way, from a node to a point that reaches
 * it.
 */
#include "engine/Scene/Input.h"

#include "engine/Scene/DrawOrder.h"
#include "engine/Scene/World.h"

#include <algorithm>

namespace Engine {

namespace {

/// How far a pointer may slip, in pixels, before a press becomes a drag.
constexpr float DragThreshold = 20;

// Disabled handlers are left out, so a node that has no others counts as having none, and Receiver
// climbs past it.
template <typename Handler>
std::vector<Handler*> HandlersOf(const Node& node) {
    std::vector<Handler*> handlers;
    for (const auto& component : node.components())
        if (auto* handler = dynamic_cast<Handler*>(component.get()); handler && component->activeAndEnabled())
            handlers.push_back(handler);
    return handlers;
}

/// The first node with such a handler, from `node` upwards.
template <typename Handler>
Node* Receiver(Node* node) {
    while (node && HandlersOf<Handler>(*node).empty()) node = node->parent();
    return node;
}

// Later targets lie in front, so the walk runs backwards and the first box that contains the point
// wins.
Node* FrontAt(const std::vector<TouchTarget>& targets, Vec2 point) {
    for (auto target = targets.rbegin(); target != targets.rend(); ++target)
        if (target->Contains(point)) return target->node;
    return nullptr;
}

/// Tries a grid of points over the box, from its middle outwards.
template <typename Accept>
std::optional<Vec2> Probe(const Rect& box, Accept accept) {
    // The column changes fastest: a 100 by 100 box at the origin is tried at (50,50), (35,50),
    // (65,50) and so on. After 81 refusals the box counts as out of reach.
    constexpr float Fractions[] = {0.5f, 0.35f, 0.65f, 0.2f, 0.8f, 0.1f, 0.9f, 0.02f, 0.98f};
    for (const float y : Fractions)
        for (const float x : Fractions)
            if (const Vec2 point = box.min() + box.size() * Vec2{x, y}; accept(point)) return point;
    return std::nullopt;
}

// Such a node still stops the climb in Receiver, so a press on it does not pass on to a parent. A
// node without pointer handlers swallows nothing.
bool SwallowsPresses(const Node& node) {
    const std::vector<IPointerHandler*> handlers = HandlersOf<IPointerHandler>(node);
    return !handlers.empty() && std::ranges::none_of(handlers, &IPointerHandler::interactable);
}

std::optional<Vec2> TouchPointOf(const Node& node, const std::vector<TouchTarget>& targets) {
    if (SwallowsPresses(node)) return std::nullopt;
    const bool takesPresses = !HandlersOf<IPointerHandler>(node).empty();
    // For a node that takes presses, the hit must resolve to that very node, so a button lying
    // inside it does not count. For any other node, a hit on something inside it is enough.
    const auto reaches = [&](Vec2 point) {
        Node* hit = FrontAt(targets, point);
        return hit && (takesPresses ? Receiver<IPointerHandler>(hit) == &node : hit->IsInside(node));
    };
    for (const TouchTarget& target : targets)
        if (target.node->IsInside(node))
            if (const std::optional<Vec2> point = Probe(target.visible, reaches)) return point;

    // A label or an icon is touched through the button that it lies on.
    const Vec2 middle = node.screenRect().center();
    const Node* hit = FrontAt(targets, middle);
    // The front target must be one that the node lies inside; a cover from elsewhere in the tree
    // gives no point.
    if (!takesPresses && hit && node.activeInHierarchy() && node.IsInside(*hit)) return middle;
    return std::nullopt;
}

} // namespace

// The event is taken by value, so every handler sees the same one even if a hook moves the pointer
// meanwhile. The destroyed check is repeated for each handler, because the one before may have
// destroyed the node.
template <typename Handler>
void Input::Send(const Handle<Node>& target, void (Handler::*hook)(const PointerEvent&), PointerEvent event) {
    Node* node = target.get();
    if (!node) return;
    for (Handler* handler : HandlersOf<Handler>(*node))
        if (!node->destroyed()) m_World.Guard(*node, [&] { (handler->*hook)(event); });
}

void Input::PointerDown(int pointerId, Vec2 position) {
    // The hover ends first, so its node gets its exit before the press enters anything. A press
    // left over under the same id is then ended without a click.
    PointerCancel(HoverPointer);
    PointerCancel(pointerId);
    const auto pointer = m_Pointers[pointerId] = std::make_shared<Pointer>();
    pointer->event = {pointerId, position, position};
    pointer->down = true;
    m_LastPosition = position;
    m_PressedThisFrame = true;
    // Subscribers run before the hit test, which therefore sees whatever they changed in the
    // scene.
    m_OnPointerDown.Publish(pointer->event);

    Node* hit = HitTest(position);
    pointer->touched = hit;
    pointer->pressed = Receiver<IPointerHandler>(hit);
    Hover(*pointer, hit);
    Send(pointer->pressed, &IPointerHandler::OnPointerDown, pointer->event);
    // The touched node is fetched again through its handle, since OnPointerDown may have destroyed
    // it and left `hit` dangling.
    Send(Receiver<IDragHandler>(pointer->touched.get()), &IDragHandler::OnDragPossible, pointer->event);
}

void Input::PointerMove(int pointerId, Vec2 position) {
    std::shared_ptr<Pointer> pointer = FindPointer(pointerId);
    if (!pointer) {
        // Only the hover pointer may begin with a move. Moves of another id without a record, such
        // as a finger whose press was cancelled, are ignored.
        if (pointerId != HoverPointer) return;
        pointer = m_Pointers[pointerId] = std::make_shared<Pointer>();
        pointer->event = {pointerId, position, position};
    }
    MoveTo(*pointer, position);
}

void Input::MoveTo(Pointer& pointer, Vec2 position) {
    // The delta needs the old position, so it is taken before the next line overwrites it.
    pointer.event.delta = position - pointer.event.position;
    pointer.event.position = m_LastPosition = position;
    Hover(pointer, HitTest(position));
    if (!pointer.down || pointer.event.delta == Vec2{}) return;
    // The distance counts from where the press began, not from the last move: steps of 12 and 9
    // pixels in one direction make 21 and start a drag, while exactly 20 does not. The move that
    // starts a drag also sends OnDrag, after OnBeginDrag.
    if (!pointer.dragDecided && Distance(position, pointer.event.pressPosition) > DragThreshold) TryBeginDrag(pointer);
    Send(pointer.dragged, &IDragHandler::OnDrag, pointer.event);
}

// Compares the receivers and not the nodes hit, so a move from a button's icon to its label sends
// nothing. The new node is stored before the exit hook runs, so a nested call does not send the
// exit twice.
void Input::Hover(Pointer& pointer, Node* hit) {
    const Handle<Node> entered = Receiver<IPointerHandler>(hit);
    if (entered == pointer.hovered) return;
    Send(std::exchange(pointer.hovered, entered), &IPointerHandler::OnPointerExit, pointer.event);
    Send(entered, &IPointerHandler::OnPointerEnter, pointer.event);
}

void Input::TryBeginDrag(Pointer& pointer) {
    // Decided once for each press: if no handler accepts now, later moves do not ask again.
    pointer.dragDecided = true;
    const auto accepts = [&](IDragHandler* handler) { return handler->AcceptsDrag(pointer.event); };
    Node* node = pointer.touched.get();
    while (node && std::ranges::none_of(HandlersOf<IDragHandler>(*node), accepts)) node = node->parent();
    if (!node) return;

    pointer.dragged = node;
    pointer.mayClick = false;
    // When another node takes the drag, the pressed one hears its OnPointerUp now, and clearing
    // the handle keeps Release from sending a second. A node that drags itself stays pressed until
    // the release.
    if (pointer.pressed != pointer.dragged)
        Send(std::exchange(pointer.pressed, {}), &IPointerHandler::OnPointerUp, pointer.event);
    Send(pointer.dragged, &IDragHandler::OnBeginDrag, pointer.event);
}

// The last stretch is handled as a move first, so it can still start a drag or leave the button
// before Release decides about the click.
void Input::PointerUp(int pointerId, Vec2 position) {
    if (const auto pointer = FindPointer(pointerId)) MoveTo(*pointer, position);
    Release(pointerId, true);
}

void Input::PointerCancel(int pointerId) {
    Release(pointerId, false);
}

void Input::Release(int pointerId, bool mayClick) {
    const std::shared_ptr<Pointer> pointer = FindPointer(pointerId);
    if (!pointer) return;
    // Erased before any hook runs, so a hook that cancels this pointer finds nothing and the
    // release is not sent twice. The local pointer keeps the record alive until the end.
    m_Pointers.erase(pointerId);
    pointer->down = false;
    Send(pointer->pressed, &IPointerHandler::OnPointerUp, pointer->event);
    // A press that slid off its node is not a click, nor is one that became a drag.
    if (mayClick && pointer->mayClick && pointer->pressed == pointer->hovered)
        Send(pointer->pressed, &IPointerHandler::OnPointerClick, pointer->event);
    Send(pointer->dragged, &IDragHandler::OnEndDrag, pointer->event);
    Hover(*pointer, nullptr);
}

// Keeps no pointer record, so a press or hover in progress is not disturbed.
void Input::RightClick(Vec2 position) {
    m_LastPosition = position;
    Send(Receiver<IPointerHandler>(HitTest(position)), &IPointerHandler::OnRightClick,
         {HoverPointer, position, position});
}

void Input::Wheel(Vec2 position, Vec2 notches) {
    Send(Receiver<IWheelHandler>(HitTest(position)), &IWheelHandler::OnWheel,
         {HoverPointer, position, position, notches});
}

void Input::KeyDown(Key key) {
    // The Escape that ends an edit must not also close the dialog around the field.
    const bool endsTyping = key == Key::Escape && m_TypingArea;
    // A repeat of a held key fails to insert and so does not count as pressed again, though the
    // stream below still hears it.
    if (m_HeldKeys.insert(key).second && !endsTyping) m_PressedKeys.insert(key);
    m_OnKeyDown.Publish(key);
}

// The pressed set is left alone, so a key that goes down and up within one frame is still seen by
// WasPressed until EndFrame.
void Input::KeyUp(Key key) {
    m_HeldKeys.erase(key);
}

void Input::TypeText(const std::string& text) {
    m_OnText.Publish(text);
}

void Input::Compose(const std::string& text) {
    m_OnComposition.Publish(text);
}

void Input::ReleaseAll() {
    while (!m_Pointers.empty()) PointerCancel(m_Pointers.begin()->first);
    // With the held keys forgotten, the next KeyDown of each counts as a new press.
    m_HeldKeys.clear();
}

void Input::BeginFrame() {
    // Things also move under a finger that rests.
    for (const auto& [id, pointer] : std::map(m_Pointers))
        if (pointer->down) Hover(*pointer, HitTest(pointer->event.position));
}

void Input::EndFrame() {
    m_PressedKeys.clear();
    m_PressedThisFrame = false;
}

std::shared_ptr<Input::Pointer> Input::FindPointer(int pointerId) const {
    const auto found = m_Pointers.find(pointerId);
    return found == m_Pointers.end() ? nullptr : found->second;
}

// A hovering pointer has a record too but is not down, so it is not counted.
int Input::touchCount() const {
    return static_cast<int>(std::ranges::count_if(m_Pointers, [](const auto& entry) { return entry.second->down; }));
}

bool Input::IsPressed(int pointerId) const {
    const std::shared_ptr<Pointer> pointer = FindPointer(pointerId);
    return pointer && pointer->down;
}

std::optional<Vec2> Input::PositionOf(int pointerId) const {
    const std::shared_ptr<Pointer> pointer = FindPointer(pointerId);
    return pointer ? std::optional(pointer->event.position) : std::nullopt;
}

std::optional<Vec2> Input::FirstHeldPosition() const {
    // The map is ordered by id, so this is the held pointer with the lowest id, not the one
    // pressed earliest.
    const auto held = std::ranges::find_if(m_Pointers, [](const auto& entry) { return entry.second->down; });
    return held == m_Pointers.end() ? std::nullopt : std::optional(held->second->event.position);
}

Node* Input::HitTest(Vec2 position) {
    return FrontAt(m_World.m_DrawOrder->TouchTargets(), position);
}

std::optional<Vec2> Input::FindTouchPoint(const Node& node) {
    return TouchPointOf(node, m_World.m_DrawOrder->TouchTargets());
}

std::optional<Vec2> Input::FindTouchPoint(std::string_view path) {
    const std::vector<Node*> nodes = m_World.FindAllActive(path);
    if (nodes.empty()) return std::nullopt;
    const std::vector<TouchTarget> targets = m_World.m_DrawOrder->TouchTargets();
    for (const Node* node : nodes)
        if (const std::optional<Vec2> point = TouchPointOf(*node, targets)) return point;
    return std::nullopt;
}

std::vector<Node*> Input::TouchableNodes() {
    const std::vector<TouchTarget> targets = m_World.m_DrawOrder->TouchTargets();
    std::vector<Node*> nodes;
    for (const TouchTarget& target : targets) {
        // A target hidden behind others at every probed point is skipped.
        if (!Probe(target.visible, [&](Vec2 point) { return FrontAt(targets, point) == target.node; })) continue;
        // One target can give two nodes, such as a button and the scrolling list round it. Many
        // targets may share a receiver, so each is added once.
        for (Node* receiver : {Receiver<IDragHandler>(target.node), Receiver<IPointerHandler>(target.node)})
            if (receiver && !SwallowsPresses(*receiver) && std::ranges::find(nodes, receiver) == nodes.end())
                nodes.push_back(receiver);
    }
    return nodes;
}

std::vector<std::string> Input::TouchableNames() {
    std::vector<std::string> names;
    for (const Node* node : TouchableNodes())
        if (std::ranges::find(names, node->name()) == names.end()) names.push_back(node->name());
    return names;
}

} // namespace Engine
