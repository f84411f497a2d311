#include "engine/Core/Format.h"
#include "engine/Core/Json.h"
#include "engine/Core/Random.h"
#include "engine/Scene/World.h"
#include "game/Player/IPlayerDataController.h"
#include "game/Save/ISaveDataAccessor.h"
#include "tools/Drive/Driver.h"

namespace Orlep {

using namespace Engine;
using Platform::Fault;

namespace {

enum class Antic { TapNode, DragNode, TapAnywhere, DragAnywhere, Back, Type, Idle, Mishap };

// Each appears as often as it should be chosen: about one input in thirty is a mishap.
constexpr std::array Antics{
    Antic::TapNode,  Antic::TapNode,  Antic::TapNode,     Antic::TapNode,     Antic::TapNode,      Antic::TapNode,
    Antic::TapNode,  Antic::TapNode,  Antic::TapNode,     Antic::TapNode,     Antic::TapNode,      Antic::TapNode,
    Antic::TapNode,  Antic::TapNode,  Antic::TapNode,     Antic::TapNode,     Antic::DragNode,     Antic::DragNode,
    Antic::DragNode, Antic::DragNode, Antic::TapAnywhere, Antic::TapAnywhere, Antic::DragAnywhere, Antic::DragAnywhere,
    Antic::Back,     Antic::Back,     Antic::Type,        Antic::Type,        Antic::Idle,         Antic::Mishap};
constexpr std::array Words{"7", "123456789", "DELETE", "あめ", "<b>{0}", " "};

enum class Mishap { Kill, KillInAWrite, Background, ClockOn, ClockBack, Offline, FailingService };
constexpr std::array Mishaps{Mishap::Kill,      Mishap::KillInAWrite, Mishap::Background,    Mishap::ClockOn,
                             Mishap::ClockBack, Mishap::Offline,      Mishap::FailingService};

// Each strikes as often as its service is used, until the spell is over.
constexpr std::array FailingServices{
    Fault::BackendFail,      Fault::LostReply,        Fault::Slow,       Fault::RemoteConfigFetch, Fault::BannerLoad,
    Fault::InterstitialLoad, Fault::InterstitialShow, Fault::RewardLoad, Fault::RewardShow,        Fault::ConsentUpdate,
    Fault::ConsentForm,      Fault::DiskFull,         Fault::FileFail};

// Each as long as a cell of the board is wide.
constexpr std::array<Vec2, 4> Swipes{{{120, 0}, {-120, 0}, {0, 120}, {0, -120}}};
constexpr float LongestIdleSeconds = 2;

// A lost network or a failing service lasts that many inputs at most, and what it logs is expected for a while after.
constexpr int LongestSpell = 30;
constexpr int InputsOfAftermath = 30;
// How often the monkey checks that it can get back to the store, and that the save it leaves on the way loads.
constexpr int InputsBetweenChecks = 500;

// About one input in so many has the bot clear the next stage and do the tasks it can afford, so that a new save
// reaches the later stages, the tasks, the draws and the shop.
constexpr int InputsPerProgress = 40;

constexpr int LongestAbsenceSeconds = 3 * 86400;
constexpr int LongestClockBackSeconds = 86400;
constexpr int MostFileChangesBeforeAKill = 6;
constexpr int SlowestAnswerSeconds = 8;

// Before each input and in every wait of the bot's: what can be touched is found only where it is needed.
constexpr auto Unlisted = GameState::Listing::WithoutTouchable;

Vec2 AnyPoint(Random& random) {
    return {random.Range(0.0f, ScreenSize.x), random.Range(0.0f, ScreenSize.y)};
}

} // namespace

/// What the monkey has done to the device, to be undone when the spell ends.
struct Driver::Spell {
    int done = 0;
    int inputsLeft = 0;
    int aftermath = 0;
    std::optional<Fault> fault;
    std::array<int, Mishaps.size()> befallen{};
    int progressed = 0;
    std::optional<int> stage;
};

std::string Driver::Monkey(int inputs) {
    Random random(seed());
    Spell spell;
    const int starts = startCount();
    const std::optional<int> firstStage = state(Unlisted).stage;
    for (spell.done = 0; spell.done < inputs; ++spell.done) {
        try {
            MonkeyAround(random, spell);
            EndSpell(spell);
            CheckBalances();
            if ((spell.done + 1) % InputsBetweenChecks == 0 || spell.done + 1 == inputs) {
                EndSpell(spell, true);
                // A kill that is still due would strike the quit's save, and leave the old state rightly.
                faults().Set(Fault::FileKill, 0);
                Leave();
                spell.stage = state(Unlisted).stage;
                CheckSaveLoads();
            }
        } catch (const DriveError& error) {
            throw DriveError(Format("At monkey input {0}: {1}", spell.done + 1, error.what()));
        }
    }
    const auto& count = spell.befallen;
    return Format("{0} inputs with {1} kills, {2} in a write, {3} times in the background, the clock {4} times on "
                  "and {5} back, {6} times offline and {7} failing services, {8} stages by the bot; {9} starts, from "
                  "stage {10} to {11}",
                  inputs, count[0], count[1], count[2], count[3], count[4], count[5], count[6], spell.progressed,
                  startCount() - starts, firstStage.value_or(0), spell.stage.value_or(0));
}

void Driver::MonkeyAround(Random& random, Spell& spell) {
    std::vector<Node*> touchable;
    WaitUntil([&] { return !(touchable = input().TouchableNodes()).empty(); }, "anything to be touchable");
    const Vec2 onNode = PointOf(*random.Pick(touchable));
    const Vec2 anywhere = AnyPoint(random);
    // Only on a quiet device: a failing service or a lost network could keep the bot from any stage.
    const bool isQuiet = spell.inputsLeft == 0 && spell.aftermath == 0;
    if (random.Range(0, InputsPerProgress) == 0 && isQuiet && sceneName() == "Game") {
        return Progress(spell);
    }

    switch (random.Pick(Antics)) {
    case Antic::TapNode: return Tap(onNode);
    case Antic::DragNode: return Drag(onNode, onNode + random.Pick(Swipes));
    case Antic::TapAnywhere: return Tap(anywhere);
    case Antic::DragAnywhere: return Drag(anywhere, AnyPoint(random));
    case Antic::Back: return Back();
    case Antic::Type: return Type(random.Pick(Words));
    case Antic::Idle: return PassSeconds(random.Range(0.0f, LongestIdleSeconds));
    case Antic::Mishap: return Befall(random, spell);
    }
}

// The bot knows the way from the store, not from wherever the monkey has left the game. Where it gets lost, the monkey
// goes on from there; whatever the game itself logs or leaves broken is still caught by the checks, and so is a fault
// of the game's that the bot came upon.
void Driver::Progress(Spell& spell) {
    try {
        const GameState now = state(Unlisted);
        std::optional<Ending> ended;
        if (now.menu == MenuIndex::Puzzle && now.modals.empty()) ended = EndingOf(Play());
        Advance(state(Unlisted).stage.value_or(1) + 1, ended);
        ++spell.progressed;
    } catch (const GameFault&) {
        throw;
    } catch (const std::exception& error) {
        // Errors in the game's frames are logged, not thrown: what comes here is the bot's own.
        log().Info(Format("The bot lost its way: {0}", error.what()));
    }
}

void Driver::Befall(Random& random, Spell& spell) {
    // One spell at a time, so that what it logs can be told from what the game logs by itself.
    const Mishap mishap = random.Pick(Mishaps);
    const bool isSpell = mishap == Mishap::Offline || mishap == Mishap::FailingService;
    if (isSpell && spell.inputsLeft > 0) return;
    // A spell takes the errors logged while it lasts; one logged before it is the game's own.
    if (isSpell && spell.aftermath == 0 && !log().errors().empty())
        throw DriveError("The game logged an error: " + log().errors().front());
    ++spell.befallen[static_cast<std::size_t>(mishap)];

    switch (mishap) {
    case Mishap::Kill: return Kill();
    case Mishap::KillInAWrite:
        // It logs nothing: the game dies in the middle of the write.
        return faults().Set(Fault::FileKill, random.Range(1, MostFileChangesBeforeAKill + 1));
    case Mishap::Background:
        Background();
        JumpClock(FromSeconds(random.Range(0, LongestAbsenceSeconds)));
        return Foreground();
    case Mishap::ClockOn: return JumpClock(FromSeconds(random.Range(0, LongestAbsenceSeconds)));
    case Mishap::ClockBack: return JumpClock(FromSeconds(-random.Range(0, LongestClockBackSeconds)));
    case Mishap::Offline: SetOnline(false); break;
    case Mishap::FailingService: {
        const Fault fault = random.Pick(FailingServices);
        const bool counts = fault == Fault::Slow || fault == Fault::FileFail;
        faults().Set(fault, counts ? std::optional(random.Range(1, SlowestAnswerSeconds + 1)) : std::nullopt);
        spell.fault = fault;
        break;
    }
    }
    spell.inputsLeft = random.Range(1, LongestSpell + 1);
    spell.aftermath = InputsOfAftermath;
}

void Driver::EndSpell(Spell& spell, bool now) {
    if (spell.inputsLeft > 0 && (now || --spell.inputsLeft == 0)) {
        spell.inputsLeft = 0;
        SetOnline(true);
        if (spell.fault) faults().Set(*std::exchange(spell.fault, std::nullopt), 0);
    }
    if (spell.inputsLeft > 0 || spell.aftermath > 0) {
        // Errors that the spell caused are what it was for.
        log().TakeErrors();
        if (spell.inputsLeft == 0) --spell.aftermath;
    } else if (!log().errors().empty()) {
        // Outside a spell an error is the game's own: it fails here, before a later spell could sweep it away.
        throw DriveError("The game logged an error: " + log().errors().front());
    }
}

void Driver::CheckBalances() {
    const GameState now = state(Unlisted);
    if (now.coins.value_or(0) < 0 || now.hearts.value_or(0) < 0)
        throw DriveError("A balance is negative: " + state().ToJson().Dump());
    if (now.scene != "Game") return;
    const PlayerData& player = Get<IPlayerDataController>().playerData();
    if (player.paidCoin < 0 || player.freeCoin < 0 || player.storyPoint < 0) {
        throw DriveError(Format("A balance is negative: {0} paid and {1} free coins, {2} story points", player.paidCoin,
                                player.freeCoin, player.storyPoint));
    }
}

void Driver::CheckSaveLoads() {
    const std::optional<int> stage = state(Unlisted).stage;
    Restart();
    ISaveDataAccessor& saves = Get<ISaveDataAccessor>();
    if (!saves.HasFile()) return;
    const std::shared_ptr<const SaveData> save = saves.Load(true);
    if (!save) throw DriveError("The save does not load");
    const ItemStockData& items = save->itemStockData;
    for (const int count : {save->playerData.paidCoin, save->playerData.freeCoin, save->playerData.storyPoint,
                            save->staminaData.stamina, items.activeHammer, items.activeArrow, items.activeHanabi,
                            items.activeShuffle, items.supportRocket, items.supportBomb, items.supportRainbow}) {
        if (count < 0) throw DriveError("The save holds a negative balance");
    }
    if (stage && save->playerData.stageNum != *stage) {
        throw DriveError(
            Format("The game stood at stage {0}, and its save says {1}", *stage, save->playerData.stageNum));
    }
}

} // namespace Orlep
