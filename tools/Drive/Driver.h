#pragma once

#include "engine/Core/Math.h"
#include "engine/Scene/Key.h"
#include "game/Data/PiecePosition.h"
#include "tools/Drive/GameState.h"
#include "tools/Drive/HeadlessGame.h"

#include <map>
#include <optional>
#include <set>
#include <stdexcept>

namespace Engine {
class Input;
class Node;
class Random;
} // namespace Engine

namespace Orlep {

struct StoreProgress;

/// A command could not be carried out. The message says why, and what could have been touched instead.
class DriveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The game did what it must not, and the bot came upon it on its way: unlike a way that the bot has lost, the monkey
/// does not go on past it.
class GameFault : public DriveError {
public:
    using DriveError::DriveError;
};

/// A player's hands and eyes on a headless game. All input goes through real hit testing.
/// A name is a node's, or a path such as "SettingView/CloseButton". Points are reference pixels from the top left.
class Driver : public HeadlessGame {
public:
    static constexpr double WaitSeconds = 120;

    enum class Effort { Best, Least };

    using HeadlessGame::HeadlessGame;

    /// Gives the node a few seconds to become touchable, as a player would.
    void Tap(std::string_view name);
    void Tap(Engine::Vec2 point);
    void Drag(Engine::Vec2 from, Engine::Vec2 to);
    void Type(const std::string& text);
    void Back();

    // The same in single steps, of one frame each.
    void Press(std::string_view name);
    void Press(Engine::Vec2 point);
    void Move(Engine::Vec2 point);
    void Release();
    void RightClick(Engine::Vec2 point);
    void Hold(Engine::Key key);
    void Let(Engine::Key key);

    /// Until the node can be touched.
    void Wait(std::string_view name, double seconds = WaitSeconds);
    void WaitUntil(const std::function<bool()>& condition, std::string_view what = "the condition",
                   double seconds = WaitSeconds);

    /// Until that page is active without a dialog, or that dialog has opened in front.
    void WaitFor(MenuIndex menu);
    void WaitFor(ModalIndex modal);

    /// Pushes a dialog without the taps that lead to it, and waits until it is open.
    void Open(ModalIndex modal);

    /// Replaces the save by that of a new account with this progress, and starts the game scene on it.
    void StartWithSave(const StoreProgress& progress);
    /// The same, and waits until the store has opened.
    void EnterStore(const StoreProgress& progress);

    /// The bot plays the running stage by touch, and does as its tutorial says. True for a clear, false when the moves
    /// run out; either way the dialog that says so is left open.
    bool Play(Effort effort = Effort::Best);
    /// Waits until the running stage takes a move, and gives the points of the one the bot would make: the cell and,
    /// for a swap, the cell it goes to. Empty when the stage has ended.
    std::vector<Engine::Vec2> NextMove();

    /// Gets past every dialog, lesson and advertisement until the store is quiet. Fails at once where a stage stands
    /// in play, which would never let the store be quiet.
    void Dismiss();
    /// Lets a few seconds pass, with the player's files on the disk after each frame, and takes the offer to save again
    /// of the dialog that a failed save opens, if it opens meanwhile.
    void RetrySave();
    /// From the store to the store: clears stages until that one is next, and does every task that can be paid for.
    /// After a defeat it gives up, lets the hearts come back and tries again. A stage already in play is played out
    /// first. Past the last stage, where none follows until the ending has been seen, it fails without waiting. Once
    /// the bot's own stage has ended, a stage stands in play again only where a kill lost that end and the store has
    /// resumed it: any other is the game's fault, and so is a fourth such return in a row.
    void Advance(int stageNum);
    /// What the player's save and the suspended stage hold, as one JSON line: the figures, and a digest of the board.
    std::string Saved();
    /// From now on, prints what Saved gives on standard output after each frame in which it has changed.
    void WatchFiles();
    /// Puts these presents, a list in the back end's JSON, on offer to the player alone, as the operator would. The
    /// game sees them at its next login.
    void OfferPresents(const std::string& presents);
    /// Puts a record into the player's action log that no honest game writes, as a damaged save or a forged game would
    /// send it with the next upload: "malformed", a stage that is no number, which the back end cannot read; or
    /// "coins", a million free coins from a clear, which it refuses. The game holds nothing that the record claims.
    void Forge(std::string_view kind);
    /// Fails with a line for each thing in which the save and the back end's copy differ. Uploads nothing.
    void CompareWithBackend();

    /// Seeded random inputs, among them now and then a kill, a time in the background, the clock moved either way, a
    /// lost network or a failing service. Errors that a lost network or a failing service brings are expected. Fails
    /// when nothing can be touched for a long time, or a balance falls below zero; and every so often and at the end,
    /// when the store cannot be reached, or the save that a quit leaves does not load or disagrees with the game, and
    /// when the game puts a stage back in play after the bot's has ended, as Advance tells. Returns a line that counts
    /// the mishaps.
    std::string Monkey(int inputs);

    /// From wherever the game stands to a quiet store, by the ways on, the back key and, in a lesson, the bot.
    void Leave();

    bool CanTouch(std::string_view name);

    /// Whether there is an active node of that name, covered or not.
    bool IsShown(std::string_view name);

    /// The front active node of that name.
    Engine::Node& NodeNamed(std::string_view name);
    Engine::Vec2 PointOf(const Engine::Node& node);
    Engine::Vec2 PointOfCell(PiecePosition cell);
    std::string TextOf(std::string_view name);
    /// Fails with a line for each shown text that overflows, or lacks its entry or a glyph.
    void Audit();
    /// The pages and dialogs that an audit passed, by scene.
    struct Audited {
        std::set<MenuIndex> pages;
        std::set<ModalIndex> dialogs;
    };
    const std::map<std::string, Audited>& audited() const { return m_Audited; }
    GameState state(GameState::Listing listing = GameState::Listing::WithTouchable);

    /// Runs the commands of orlep-drive, one a line, and gives what they printed, without the last line break.
    std::string Do(std::string_view script);

private:
    struct Spell;

    /// How a stage that the bot played came to its end.
    struct Ending {
        int start = 0; ///< The game's start in which it ended.
        int fee = 0;   ///< The number of the start that paid for the stage.
        int stage = 0;
        bool isCleared = false;
    };
    /// Of the running stage, which has just ended so.
    Ending EndingOf(bool isCleared);
    /// As Advance, from the end of a stage that the bot has just played, if it has.
    void Advance(int stageNum, std::optional<Ending> ended);
    /// Fails unless the stage that stands in play, after the bot's own ended so, is that stage resumed after a kill
    /// that lost its end. `returns` counts the stages in play that the store has come to in a row.
    void CheckReturn(const Ending& ended, int returns);

    Engine::Input& input();
    void MonkeyAround(Engine::Random& random, Spell& spell);
    void Befall(Engine::Random& random, Spell& spell);
    /// The bot clears the next stage and does the tasks it can afford.
    void Progress(Spell& spell);
    void EndSpell(Spell& spell, bool now = false);
    void CheckBalances();
    void CheckSaveLoads();

    std::map<std::string, Audited> m_Audited;
};

} // namespace Orlep
