/*
 * Carries out one script line at a time against a Driver. RunCommand cuts the line into a name and
 * its arguments, finds the table row that fits both the name and the number of words, and runs
 * that row's function on a Call, through which the function reaches the driver and hands back what
 * it prints. Functions report failure by throwing, and RunCommand puts the line in front of the
 * message. The help text comes from the same table, so a new row is enough to make a command both
 * runnable and listed.
 */
#include "tools/Drive/Commands.h"

#include "engine/Core/Format.h"
#include "engine/Core/FrameLoop.h"
#include "engine/Core/Json.h"
#include "engine/Scene/World.h"
#include "tools/Drive/Driver.h"
#include "tools/Drive/StoreProgress.h"

#include <cctype>

namespace Orlep {

using namespace Engine;

namespace {

// The names must be in lower case, since KeyNamed lowers what the script wrote before it compares.
// Single letters are worked out there and need no row.
constexpr std::pair<std::string_view, Key> NamedKeys[] = {
    {"escape", Key::Escape},       {"enter", Key::Enter},     {"tab", Key::Tab},      {"space", Key::Space},
    {"backspace", Key::Backspace}, {"delete", Key::Delete},   {"home", Key::Home},    {"end", Key::End},
    {"left", Key::Left},           {"right", Key::Right},     {"up", Key::Up},        {"down", Key::Down},
    {"shift", Key::Shift},         {"control", Key::Control}, {"ctrl", Key::Control}, {"alt", Key::Alt},
    {"command", Key::Command},
};

/// One command as it is carried out: the words after its name, and what it prints.
struct Call {
    Driver& driver;
    // Trimmed at both ends but otherwise as written, so inner spaces survive for the commands that
    // take free text.
    std::string rest;
    // Views of the line given to RunCommand, not of `rest`, so they hold only as long as that line
    // does.
    std::vector<std::string_view> words;
    // Left unset by a command that prints nothing. An empty string still counts as output and
    // gives an empty line in Driver::Do.
    std::optional<std::string> output;

    // Zero passes, negative numbers do not. The index is not checked here: FindCommand has already
    // matched the number of words to the usage, and where a word is optional the caller must look
    // first, as SetFault does.
    int Count(std::size_t index) const {
        const std::optional<int> count = ParseInt(words[index]);
        if (!count || *count < 0) throw DriveError(Format("\"{0}\" is not a count", words[index]));
        return *count;
    }

    // Negative values pass, so the clock can be moved back; infinities and NaN are refused.
    double Number(std::size_t index) const {
        const std::optional<double> number = ParseDouble(words[index]);
        if (!number || !std::isfinite(*number)) throw DriveError(Format("\"{0}\" is not a number", words[index]));
        return *number;
    }

    // Reads two words from `index` on: "drag 10 20 30 40" gives 10, 20 at index 0 and 30, 40 at
    // index 2.
    Vec2 Point(std::size_t index) const {
        return {static_cast<float>(Number(index)), static_cast<float>(Number(index + 1))};
    }
};

Key KeyNamed(std::string name) {
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // a plain char may hold.
    for (char& letter : name) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    if (name.size() == 1 && name[0] >= 'a' && name[0] <= 'z') {
        // Needs the letters of Key to follow one another in alphabetical order: "c" gives Key::A
        // plus 2.
        return static_cast<Key>(static_cast<int>(Key::A) + name[0] - 'a');
    }
    for (const auto& [keyName, key] : NamedKeys) {
        if (keyName == name) return key;
    }
    throw DriveError(Format("There is no key \"{0}\"", name));
}

void SetFault(Call& call) {
    const auto names = Platform::FaultNames();
    const auto found = std::ranges::find(names, call.words[0], &Platform::FaultName::name);
    // The files' faults strike on the writer's thread: settling first keeps one from striking a change asked for
    // before it, so that it strikes the next one that the script brings about, as it would without the thread.
    call.driver.SettleFiles();
    // Comes before the check for an unknown name, so "none" needs no entry among the fault names.
    if (call.words[0] == "none") return call.driver.faults().Clear();
    if (found == names.end()) throw DriveError("There is no such fault; orlep-drive --help lists them");
    // "fault NAME 3" passes 3; without a number the count is left unset, which is not the same as
    // 0.
    call.driver.faults().Set(found->fault, call.words.size() > 1 ? std::optional(call.Count(1)) : std::nullopt);
}

void EnterStore(Call& call) {
    constexpr int Coins = 5000;
    constexpr int StoryPoints = 500;
    call.driver.EnterStore({.stageNum = call.Count(0), .coins = Coins, .storyPoints = StoryPoints});
}

// The live counts are added to the printed copy only. Expect reads the state without them, so
// there "live" would be taken for a node's name.
void PrintState(Call& call) {
    World& world = call.driver.world();
    const Json live = Json::Object({{"nodes", world.nodeCount()},
                                    {"tasks", world.loop().liveTasks()},
                                    {"subscriptions", world.loop().liveSubscriptions()}});
    call.output = call.driver.state().ToJson().Set("live", live).Dump();
}

// Puts all points on one line in whole pixels, so a swap's two points, printed as "100 200 160
// 200", can be given to drag as they are. No points give an empty string.
std::string Points(const std::vector<Vec2>& points) {
    std::vector<std::string> numbers;
    for (const Vec2 point : points) numbers.push_back(Format("{0} {1}", RoundToInt(point.x), RoundToInt(point.y)));
    return Join(numbers, " ");
}

void Lose(Call& call) {
    if (call.driver.Play(Driver::Effort::Least)) throw DriveError("Even the weakest moves cleared the stage");
}

// A field of the state goes before a node of the same name, and only a null one falls through to
// the node. Fields are compared in their JSON form, so a string must be written with its quotes.
void Expect(Call& call) {
    const std::string_view name = call.words[0];
    // Cut from `rest` and not joined from the words, which would lose doubled spaces. With a name
    // alone the expected text is empty, so the command passes only if the node shows nothing.
    const std::string_view expected = Trim(std::string_view(call.rest).substr(name.size()));
    const Json state = call.driver.state().ToJson();
    // A script's line cannot hold a line feed, so the node's are written as \n.
    const std::string actual =
        state[name].isNull() ? ReplaceAll(call.driver.TextOf(name), "\n", "\\n") : state[name].Dump();
    if (actual != expected) throw DriveError("It is " + actual);
}

// One row of the table. Its usage serves as the name to look up, the rule for the number of
// arguments and the help text at once.
struct Command {
    /// The name, then a word for each argument. TEXT takes the rest of the line.
    std::string_view usage;
    std::string_view meaning;
    // A plain function pointer, so a row's lambda can capture nothing and gets all it needs from
    // the Call.
    void (*run)(Call&);

    // For a usage without a space, find gives npos and substr the whole text, as for "back".
    std::string_view name() const { return usage.substr(0, usage.find(' ')); }
    // Each space in the usage stands for one argument: "drag X Y X Y" has four and takes exactly
    // four words. So a usage must have single spaces only. The count of spaces is signed and the
    // arguments are not, hence cmp_equal.
    bool Takes(std::size_t arguments) const {
        return usage.ends_with("TEXT") ? arguments > 0 : std::cmp_equal(std::ranges::count(usage, ' '), arguments);
    }
};

// Rows may share a name if they differ in their number of arguments: "tap" with one word goes by
// name, with two by point. The first row that fits wins.
constexpr Command AllCommands[] = {
    {"tap NAME", "a node, or a path such as SettingView/CloseButton", [](Call& call) { call.driver.Tap(call.rest); }},
    {"tap X Y", "in reference pixels from the top left", [](Call& call) { call.driver.Tap(call.Point(0)); }},
    {"cell X Y", "tap a cell of the board: its column, and its row from the bottom",
     [](Call& call) { call.driver.Tap(call.driver.PointOfCell({call.Count(0), call.Count(1)})); }},
    {"drag X Y X Y", "", [](Call& call) { call.driver.Drag(call.Point(0), call.Point(2)); }},
    {"type TEXT", "into the field that has the focus", [](Call& call) { call.driver.Type(call.rest); }},
    {"back", "the back key", [](Call& call) { call.driver.Back(); }},
    {"press NAME", "", [](Call& call) { call.driver.Press(call.rest); }},
    {"press X Y", "", [](Call& call) { call.driver.Press(call.Point(0)); }},
    {"move X Y", "the pressed finger, or else a hovering mouse", [](Call& call) { call.driver.Move(call.Point(0)); }},
    {"release", "", [](Call& call) { call.driver.Release(); }},
    {"rightclick X Y", "", [](Call& call) { call.driver.RightClick(call.Point(0)); }},
    {"hold KEY", "a letter, shift, control, enter, left...", [](Call& call) { call.driver.Hold(KeyNamed(call.rest)); }},
    {"let KEY", "", [](Call& call) { call.driver.Let(KeyNamed(call.rest)); }},
    {"wait NAME", "until the node can be touched", [](Call& call) { call.driver.Wait(call.rest); }},
    {"frames N", "let time pass", [](Call& call) { call.driver.Frames(call.Count(0)); }},
    {"clock +SECONDS", "move the wall clock", [](Call& call) { call.driver.JumpClock(FromSeconds(call.Number(0))); }},
    {"play", "the bot plays the running stage; prints cleared or failed",
     [](Call& call) { call.output = call.driver.Play() ? "cleared" : "failed"; }},
    {"hint", "the bot's next move on the running stage, as X Y or X Y X Y; nothing once it has ended",
     [](Call& call) { call.output = Points(call.driver.NextMove()); }},
    {"lose", "make the weakest moves until none is left", Lose},
    {"dismiss", "get past everything until the store is quiet", [](Call& call) { call.driver.Dismiss(); }},
    {"retry", "within 5 seconds, take a failed save's offer to save again",
     [](Call& call) { call.driver.RetrySave(); }},
    {"advance STAGE", "play stages and do tasks until then", [](Call& call) { call.driver.Advance(call.Count(0)); }},
    {"monkey N", "seeded random inputs and mishaps; prints what befell",
     [](Call& call) { call.output = call.driver.Monkey(call.Count(0)); }},
    {"open N", "push a dialog", [](Call& call) { call.driver.Open(static_cast<ModalIndex>(call.Count(0))); }},
    {"store STAGE", "start a new save in the store, with no tutorial due and plenty to spend", EnterStore},
    {"background", "", [](Call& call) { call.driver.Background(); }},
    {"foreground", "", [](Call& call) { call.driver.Foreground(); }},
    {"offline", "", [](Call& call) { call.driver.SetOnline(false); }},
    {"online", "", [](Call& call) { call.driver.SetOnline(true); }},
    {"restart", "quit and start again", [](Call& call) { call.driver.Restart(); }},
    {"kill", "start again without a quit", [](Call& call) { call.driver.Kill(); }},
    {"fault NAME", "until \"fault NAME 0\" or \"fault none\"", SetFault},
    {"fault NAME N", "N times, unless said otherwise below", SetFault},
    {"where NAME", "print the node's place, as X Y",
     [](Call& call) { call.output = Points({call.driver.PointOf(call.driver.NodeNamed(call.rest))}); }},
    {"text NAME", "print what the node shows", [](Call& call) { call.output = call.driver.TextOf(call.rest); }},
    {"expect NAME TEXT", "fail unless the node (\\n for a line feed), or that field of the state, reads so", Expect},
    {"present TEXT", "offer the player these presents, a JSON list, from its next login on",
     [](Call& call) { call.driver.OfferPresents(call.rest); }},
    {"forge KIND", "put into the action log a record that no honest game writes: malformed or coins",
     [](Call& call) { call.driver.Forge(call.rest); }},
    {"compare", "fail unless the save and the back end agree", [](Call& call) { call.driver.CompareWithBackend(); }},
    {"audit", "fail if a shown text overflows, or lacks its entry or a glyph", [](Call& call) { call.driver.Audit(); }},
    {"state", "print one JSON line", PrintState},
    {"saved", "print what the save and the suspended stage hold, as one JSON line",
     [](Call& call) { call.output = call.driver.Saved(); }},
    {"watch", "from now on, print that line after each frame in which it has changed",
     [](Call& call) { call.driver.WatchFiles(); }},
    {"shot FILE.png", "the frame as the window would show it", [](Call& call) { call.driver.Shot(call.rest); }},
};

// Tells an unknown name from a wrong number of arguments: "tap 1 2 3" fits neither row and fails
// with "Expected tap NAME or tap X Y".
const Command& FindCommand(std::string_view name, std::size_t arguments) {
    std::vector<std::string> usages;
    for (const Command& command : AllCommands) {
        if (command.name() != name) continue;
        if (command.Takes(arguments)) return command;
        usages.emplace_back(command.usage);
    }
    if (usages.empty()) throw DriveError("There is no such command; orlep-drive --help lists them");
    throw DriveError("Expected " + Join(usages, " or "));
}

std::string HelpRow(std::string_view name, std::string_view meaning) {
    constexpr std::size_t NameWidth = 28;
    // "tap NAME" has 8 characters and gets 20 spaces. A name with a meaning must not be longer
    // than NameWidth, as the unsigned difference would wrap round. Without a meaning no padding is
    // added.
    return Format("  {0}{1}{2}\n", name, std::string(meaning.empty() ? 0 : NameWidth - name.size(), ' '), meaning);
}

} // namespace

std::optional<std::string> RunCommand(Driver& driver, std::string_view line) {
    line = Trim(line);
    if (line.empty() || line.starts_with('#')) return std::nullopt;

    const std::string_view name = line.substr(0, line.find(' '));
    const std::string_view rest = Trim(line.substr(name.size()));
    Call call{.driver = driver, .rest = std::string(rest), .words = Split(rest, ' ')};
    // Doubled spaces leave empty words, which would count as arguments: "tap  10  20" must come to
    // two.
    std::erase(call.words, "");
    try {
        // The lookup stands inside the try, so that an unknown command is quoted with its line
        // too.
        FindCommand(name, call.words.size()).run(call);
    } catch (const std::exception& error) {
        // The first error's type is not kept: a GameFault also leaves here as a plain DriveError.
        throw DriveError(Format("{0}: {1}", line, error.what()));
    }
    return call.output;
}

std::string DescribeCommands() {
    std::string text = "Commands, one a line:\n";
    for (const Command& command : AllCommands) text += HelpRow(command.usage, command.meaning);
    text += "\nFaults:\n";
    // The same list that SetFault searches, so every fault shown here can be set by its name.
    for (const Platform::FaultName& fault : Platform::FaultNames()) text += HelpRow(fault.name, fault.meaning);
    return text;
}

} // namespace Orlep
