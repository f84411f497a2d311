#include "engine/Core/Format.h"
#include "engine/Core/Json.h"
#include "game/Data/ConstantParams.h"
#include "game/Data/Parameter.h"
#include "game/Player/IPlayerDataController.h"
#include "game/Player/ITaskController.h"
#include "game/Puzzle/Rules/PuzzleController.h"
#include "game/Screens/Puzzle/Page/PuzzleMenu.h"
#include "game/Screens/Puzzle/PuzzleTutorialChecker.h"
#include "tools/Drive/Driver.h"

namespace Orlep {

using Engine::Format;

namespace {

/// What leads on from wherever the game may stop, the most particular first.
constexpr std::array WaysOn{"AdCloseButton",
                            "TutorialButton",
                            "TitleView/StartButton", // The ending leads to the title.
                            "GiveUpButtonContinue",
                            "GiveUpButtonLostStamina",
                            "GiveUpButtonLostStreak",
                            "StoryView/SkipButton",
                            "LiberationStoryView/StartButton",
                            "ClearButton",
                            "PostponeButton",
                            "NextButton",
                            "WindowButton",
                            "CloseButton",
                            "RightButton",
                            "MaskButton"};

/// The store greets a player with one thing after another, and pauses in between.
constexpr int QuietSeconds = 5;
constexpr int MostSeconds = 300;
constexpr int MostAttempts = 100;
/// A kill that loses the end of the bot's stage makes the store resume it, once for each kill: many more in a row would
/// be a game that keeps the player in its stages.
constexpr int MostReturns = 3;

// The driver's own waits look at where the game stands, not at all that can be touched.
constexpr auto Unlisted = GameState::Listing::WithoutTouchable;

bool TapFirstOf(Driver& driver, std::span<const char* const> buttons) {
    const auto button = std::ranges::find_if(buttons, [&](const char* name) { return driver.CanTouch(name); });
    if (button != buttons.end()) driver.Tap(*button);
    return button != buttons.end();
}

/// Looks once a second, and taps one of `buttons`, or else any way on.
void PressOnUntil(Driver& driver, const std::function<bool()>& hasArrived, std::string_view what,
                  std::span<const char* const> buttons = {}) {
    for (int second = 0; second < MostSeconds; ++second) {
        if (hasArrived()) return;
        if (!TapFirstOf(driver, buttons)) TapFirstOf(driver, WaysOn);
        driver.PassSeconds(1);
    }
    driver.WaitUntil(hasArrived, what);
}

/// Past the last stage, the next is drawn only once the ending has been seen: until then the stage button waits for it.
bool HasNextStage(Driver& driver) {
    return driver.state(Unlisted).stage.value_or(1) <= ConstantParams::s_LAST_NORMAL_STAGE ||
           driver.Get<ITaskController>().isViewedEnding();
}

/// A stage that takes the player's moves, with nothing in front of it, does not end by itself.
bool IsStageInPlay(Driver& driver) {
    const GameState now = driver.state(Unlisted);
    return now.menu == MenuIndex::Puzzle && now.modals.empty() && driver.Get<Puzzle::PuzzleMenu>().EnableControl() &&
           !driver.CanTouch("AdCloseButton");
}

enum class Standing { QuietStore, StageInPlay };

/// Gets past every dialog, lesson and advertisement until the store is quiet, or a stage stands in play: the store
/// would be quiet only once it had ended.
Standing PressOnToStore(Driver& driver) {
    int quietSeconds = 0;
    bool isInStage = false;
    const auto hasStopped = [&] {
        if ((isInStage = IsStageInPlay(driver))) return true;
        // The first lesson lets the player out only by way of a stage.
        const bool isInLesson =
            driver.state(Unlisted).stage == 1 && driver.CanTouch("TutorialButton") && !driver.CanTouch("PuzzleButton");
        // Past the last stage, the task button is the store's last word until the ending.
        const bool isFree = driver.CanTouch("PuzzleButton") || (driver.CanTouch("TaskButton") && !HasNextStage(driver));
        quietSeconds = isFree ? quietSeconds + 1 : 0;
        return isInLesson || quietSeconds > QuietSeconds;
    };
    PressOnUntil(driver, hasStopped, "a quiet store or a stage in play");
    return isInStage ? Standing::StageInPlay : Standing::QuietStore;
}

void StartStage(Driver& driver) {
    const auto hasStarted = [&] { return driver.state(Unlisted).menu == MenuIndex::Puzzle; };
    PressOnUntil(driver, hasStarted, "a stage to start",
                 std::array{"ChallengePlayButton", "PlayButton", "PuzzleButton"});
}

void WaitForHeart(Driver& driver) {
    if (driver.state(Unlisted).hearts != 0) return;
    driver.Background();
    driver.JumpClock(Engine::FromSeconds(Parameter().staminaRecoverTime));
    driver.Foreground();
    driver.Dismiss();
}

std::optional<std::ptrdiff_t> AffordableTask(Driver& driver) {
    const int points = driver.Get<IPlayerDataController>().playerData().storyPoint;
    const auto tasks = driver.Get<ITaskController>().GetCurrentTaskList();
    const auto task = std::ranges::find_if(tasks, [&](const auto& row) { return row.storyPoint <= points; });
    if (task == tasks.end() || driver.Get<ITaskController>().isViewedEnding()) return std::nullopt;
    return task - tasks.begin();
}

void DoTask(Driver& driver, std::ptrdiff_t index) {
    const std::string button = Format("Task{0}/SPButton", index);
    PressOnUntil(driver, [&] { return driver.CanTouch(button); }, button, std::array{"TaskButton"});
    driver.Tap(button);
    driver.PassSeconds(2);
    TapFirstOf(driver, std::array{"GachaButton"});
    driver.Dismiss();
}

} // namespace

void Driver::Dismiss() {
    if (PressOnToStore(*this) == Standing::StageInPlay)
        throw DriveError("A stage stands in play, and the store is quiet only once it has ended: " +
                         state().ToJson().Dump());
}

// A change that fails on its way to the disk is heard of in the next frame, and its dialog opens a few frames later.
void Driver::RetrySave() {
    constexpr int MostSeconds = 5;
    for (int frame = 0; frame < MostSeconds * options().fps; ++frame) {
        if (CanTouch("ConfirmModalView/YesButton")) return Tap("ConfirmModalView/YesButton");
        SettleFiles();
        Frames();
    }
}

void Driver::Leave() {
    // A handover that shows its code is left by the back key and a yes.
    constexpr std::array WaysOut{
        "SuspendButton", "CancelItemButton",        "CancelShuffleButton",          "ConsentGeneralButton",
        "ConfirmButton", "OpeningView/CloseButton", "MigrationCancelView/YesButton"};
    // Past the last stage, the stage button waits for the ending.
    const auto isInStore = [&] {
        return CanTouch("PuzzleButton") || CanTouch("TaskButton") ||
               (state(Unlisted).stage == 1 && CanTouch("TutorialButton"));
    };
    for (int second = 0; second < MostSeconds; ++second) {
        PassSeconds(1);
        if (isInStore()) return;
        // A lesson of a stage that guides the player's hand takes no other touch, such as the item's cancel button
        // that it shows: the player gets out by doing as it says, to the stage's end.
        if (const GameState now = state(Unlisted); now.menu == MenuIndex::Puzzle && now.modals.empty()) {
            const Puzzle::PuzzleTutorialStep* lesson = Get<Puzzle::PuzzleTutorialChecker>().Get();
            if (lesson && lesson->control) {
                Play();
                continue;
            }
        }
        // The first lessons let the player out of their dialog only by way of the stage.
        if (TapFirstOf(*this, WaysOut) || TapFirstOf(*this, WaysOn) || TapFirstOf(*this, std::array{"PlayButton"}))
            continue;
        const GameState now = state(Unlisted);
        if (now.menu != MenuIndex::Puzzle || !now.modals.empty()) {
            Back();
        } else if (CanTouch("PuzzleSettingButton")) {
            Tap("PuzzleSettingButton");
        } else {
            // A lesson lets the player out only at its end.
            Play();
        }
    }
    throw DriveError("A screen that cannot be left: " + state().ToJson().Dump());
}

void Driver::Advance(int stageNum) {
    Advance(stageNum, std::nullopt);
}

void Driver::Advance(int stageNum, std::optional<Ending> ended) {
    int returns = 0;
    // Whether a stage stands in play on the way to the store.
    const auto pressOn = [&] {
        const bool isInStage = PressOnToStore(*this) == Standing::StageInPlay;
        returns = isInStage ? returns + 1 : 0;
        if (isInStage && ended) CheckReturn(*ended, returns);
        return isInStage;
    };
    // A stage in play is played out first, as if the bot had started it.
    bool isInStage = pressOn();
    for (int attempts = 0; isInStage || state(Unlisted).stage < stageNum;) {
        if (!isInStage) {
            if (!HasNextStage(*this)) {
                throw DriveError(Format("No stage follows stage {0} until the ending has been seen",
                                        ConstantParams::s_LAST_NORMAL_STAGE));
            }
            WaitForHeart(*this);
            StartStage(*this);
        }
        ended = EndingOf(Play());
        attempts = ended->isCleared ? 0 : attempts + 1;
        if (attempts == MostAttempts) throw DriveError(Format("Stage {0} seems unwinnable", *state(Unlisted).stage));
        isInStage = pressOn();
        if (isInStage) continue;
        while (const auto task = AffordableTask(*this)) DoTask(*this, *task);
    }
}

Driver::Ending Driver::EndingOf(bool isCleared) {
    const Puzzle::PuzzleData& puzzle = Get<Puzzle::PuzzleController>().GetPuzzleData();
    return {.start = startCount(), .fee = puzzle.fee.number, .stage = puzzle.stageNum, .isCleared = isCleared};
}

// Nothing that the bot taps on its way to the store starts or continues a stage. The store resumes one only where the
// player's save holds no end of it, which after the bot's own end takes a kill that lost it: then it is the very start
// that the bot played.
void Driver::CheckReturn(const Ending& ended, int returns) {
    const Puzzle::PuzzleData& puzzle = Get<Puzzle::PuzzleController>().GetPuzzleData();
    const int endedStarts = Get<IPlayerDataController>().playerData().endedStageStarts;
    const std::string what = Format("Stage {0} stands in play after the bot's {1} of stage {2}", puzzle.stageNum,
                                    ended.isCleared ? "clear" : "loss", ended.stage);
    if (startCount() == ended.start) throw GameFault(what + ", and the game has not started again since");
    if (puzzle.fee.number != ended.fee) {
        throw GameFault(Format("{0}, as start {1} where the bot played start {2}", what, puzzle.fee.number, ended.fee));
    }
    if (ended.fee > 0 && ended.fee <= endedStarts)
        throw GameFault(Format("{0}, although the save holds the end of its start {1}", what, ended.fee));
    if (returns > MostReturns) throw GameFault(Format("{0}, for the {1}th time in a row", what, returns));
    log().Info(Format("{0}: the store resumed it, as the save after a kill still held it in play", what));
}

} // namespace Orlep
