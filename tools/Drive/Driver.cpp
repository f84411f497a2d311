/*
 * Plays the part of the player: turns taps, drags, keys and text into input events and lets frames
 * pass after each, so that the game can answer before the next. Longer gestures are built from
 * Press, Move and Release, which share one finger. Waits check their condition between frames and
 * throw with the game's state when time runs out. Do feeds a script to RunCommand, whose commands
 * call back into these methods.
 */
#include "tools/Drive/Driver.h"

#include "engine/Core/Format.h"
#include "engine/Core/Json.h"
#include "engine/Scene/World.h"
#include "engine/Ui/TextAudit.h"
#include "tools/Drive/Commands.h"

namespace Orlep {

using namespace Engine;

namespace {

constexpr int Finger = 0;
// Much shorter than WaitSeconds: a tap on a missing node fails soon, while an explicit wait holds
// on.
constexpr double TapPatienceSeconds = 10;
constexpr int DragSteps = 8;

// A little longer than the pause in which a button ignores a second click.
constexpr double SecondsAfterTap = 0.11;

/// Between the scripts' points, from the top, and the engine's, from the bottom.
Vec2 Flip(Vec2 point) {
    // Its own inverse, so it serves in both directions: at a height of 1000, 100 becomes 900 and
    // 900 becomes 100.
    return {point.x, ScreenSize.y - point.y};
}

} // namespace

void Driver::Tap(std::string_view name) {
    Press(name);
    Release();
    PassSeconds(SecondsAfterTap);
}

void Driver::Tap(Vec2 point) {
    Press(point);
    Release();
    PassSeconds(SecondsAfterTap);
}

void Driver::Drag(Vec2 from, Vec2 to) {
    Press(from);
    // Starts at 1, as Press has already put the finger at `from`; the last step is 8/8, so the
    // finger is lifted at `to`.
    for (int step = 1; step <= DragSteps; ++step) Move(Lerp(from, to, static_cast<float>(step) / DragSteps));
    Release();
}

void Driver::Type(const std::string& text) {
    input().TypeText(text);
    Frames();
}

void Driver::Back() {
    Hold(Key::Escape);
    Let(Key::Escape);
}

void Driver::Press(std::string_view name) {
    Wait(name, TapPatienceSeconds);
    // The point found is the engine's, and the other Press flips it back. It has a value because
    // no frame passes after Wait has seen it.
    Press(Flip(input().FindTouchPoint(name).value()));
}

void Driver::Press(Vec2 point) {
    input().PointerDown(Finger, Flip(point));
    Frames();
}

void Driver::Move(Vec2 point) {
    input().PointerMove(input().IsPressed(Finger) ? Finger : HoverPointer, Flip(point));
    Frames();
}

void Driver::Release() {
    // Lifts the finger where it last was. With no finger down, only the frame passes.
    if (const std::optional<Vec2> position = input().PositionOf(Finger)) input().PointerUp(Finger, *position);
    Frames();
}

void Driver::RightClick(Vec2 point) {
    input().RightClick(Flip(point));
    Frames();
}

void Driver::Hold(Key key) {
    input().KeyDown(key);
    Frames();
}

void Driver::Let(Key key) {
    input().KeyUp(key);
    Frames();
}

void Driver::Wait(std::string_view name, double seconds) {
    WaitUntil([&] { return CanTouch(name); }, Format("\"{0}\" to be touchable", name), seconds);
}

void Driver::WaitUntil(const std::function<bool()>& condition, std::string_view what, double seconds) {
    for (int frame = 0; !condition(); ++frame) {
        // The condition is looked at first, so one that already holds costs no frame. At 60 frames
        // a second, 10 seconds fail after 600 frames.
        if (frame >= seconds * options().fps) {
            throw DriveError(Format("Waited {0} seconds in vain for {1}. The game stands at {2}", seconds, what,
                                    state().ToJson().Dump()));
        }
        Frames();
    }
}

bool Driver::CanTouch(std::string_view name) {
    return input().FindTouchPoint(name).has_value();
}

bool Driver::IsShown(std::string_view name) {
    return world().FindActive(name) != nullptr;
}

Node& Driver::NodeNamed(std::string_view name) {
    if (Node* node = world().FindActive(name)) return *node;
    throw DriveError(Format("No node \"{0}\" is shown. The game stands at {1}", name, state().ToJson().Dump()));
}

Vec2 Driver::PointOf(const Node& node) {
    // A node that cannot be touched, such as a covered one, gives its centre instead.
    return Flip(input().FindTouchPoint(node).value_or(node.screenRect().center()));
}

std::string Driver::TextOf(std::string_view name) {
    return ShownText(NodeNamed(name));
}

void Driver::Audit() {
    const std::vector<std::string> faults = AuditTexts(world());
    if (!faults.empty()) throw DriveError("Some texts are faulty:\n" + Join(faults, "\n"));
    const GameState shown = state();
    // Reached only when no text is faulty, so a failed audit records nothing.
    Audited& audited = m_Audited[shown.scene];
    if (shown.menu) audited.pages.insert(*shown.menu);
    audited.dialogs.insert(shown.modals.begin(), shown.modals.end());
}

GameState Driver::state(GameState::Listing listing) {
    return GameState::Read(scope(), listing);
}

// Stops at the first line that fails; what earlier lines printed is then lost with the exception.
std::string Driver::Do(std::string_view script) {
    std::vector<std::string> printed;
    for (const std::string_view line : Split(script, '\n')) {
        if (std::optional<std::string> output = RunCommand(*this, line)) printed.push_back(std::move(*output));
    }
    return Join(printed, "\n");
}

Input& Driver::input() {
    return world().input();
}

} // namespace Orlep
