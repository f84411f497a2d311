/*
 * Checks that the board's views, the HUD and the sounds keep up with the puzzle's model while
 * stages are played by taps and drags. The seeded test plays random stages and, after most turns,
 * compares each piece of the model with its view. Other tests watch what is prepared ahead, what
 * is left behind when a stage ends, and what a view does with a piece that it cannot draw. A
 * comparison needs a board at rest, so the helpers wait for the turn and then for the last
 * animations.
 */
#include "engine/Scene/Graphic.h"
#include "engine/Scene/World.h"
#include "engine/Services/IMixer.h"
#include "engine/Services/Mixer.h"
#include "engine/Services/SoundCatalog.h"
#include "engine/Services/SpriteCatalog.h"
#include "game/Data/SoundNameKeys.h"
#include "game/Player/IItemStockController.h"
#include "game/Puzzle/Board/Describe.h"
#include "game/Puzzle/Pieces/BlockPieces.h"
#include "game/Puzzle/Rules/PuzzleController.h"
#include "game/Puzzle/Stage/BoardPieces.h"
#include "game/Screens/Puzzle/Board/OutlineView.h"
#include "game/Screens/Puzzle/Board/PuzzleGameView.h"
#include "game/Screens/Puzzle/Hud/PuzzleUIView.h"
#include "game/Screens/Puzzle/Page/PuzzlePresenter.h"
#include "game/Screens/Puzzle/Pieces/ConnectedComponents.h"
#include "game/Screens/Puzzle/Pieces/PieceComponentManager.h"
#include "game/Screens/Puzzle/Pieces/PiecePoolManager.h"
#include "tests/game/Puzzle/RandomStage.h"
#include "tests/support/BoardTest.h"
#include "tests/support/PiecePicture.h"
#include "tools/Drive/StoreProgress.h"

namespace Orlep::Puzzle {
namespace {

using enum PieceType;

// One inactive or faded node on the way up to the root hides everything beneath it. A node in
// mid-fade counts as hidden too, so a check made during an animation can fail and pass a moment
// later.
bool IsVisible(const Node& node) {
    for (const Node* above = &node; above; above = above->parent())
        if (!above->activeSelf() || above->opacity() * above->pose().opacity < 1) return false;
    return true;
}

/// The game's mixer, noting each sound readied ahead and each effect first heard before it was.
class ListeningMixer final : public Engine::IMixer {
public:
    explicit ListeningMixer(Engine::IMixer& mixer) : m_Mixer(mixer) {}

    bool HasGroup(std::string_view group) const override { return m_Mixer.HasGroup(group); }
    std::unique_ptr<Engine::ISoundSource> CreateSource(const Engine::SoundClip& clip, std::string_view group,
                                                       bool loop) override {
        // Effects are matched by file but reported by name, so two names that share a file need
        // readying once.
        if (clip.label == "SE" && !m_Prepared.contains(clip.file)) unprepared.insert(clip.name);
        // A tune readied ahead serves one start.
        if (clip.label == "BGM") (m_Prepared.erase(clip.file) ? preparedTunes : unpreparedTunes).push_back(clip.name);
        return m_Mixer.CreateSource(clip, group, loop);
    }
    void Prepare(const Engine::SoundClip& clip) override {
        m_Prepared.insert(clip.file);
        m_Mixer.Prepare(clip);
    }
    std::optional<float> GetParameter(std::string_view name) const override { return m_Mixer.GetParameter(name); }
    bool SetParameter(std::string_view name, float decibels) override { return m_Mixer.SetParameter(name, decibels); }

    std::set<std::string> unprepared;
    std::vector<std::string> preparedTunes, unpreparedTunes;

private:
    Engine::IMixer& m_Mixer;
    std::set<std::string> m_Prepared;
};

class BoardViewTest : public BoardTest {
protected:
    /// As the game starts, `mixer` stands before its mixer, noting what it is asked for.
    void ListenToMixer(std::optional<ListeningMixer>& mixer) {
        // Runs while the game builds its services, so this has to be asked for before the game
        // starts. The mixer is empty until then.
        options().amendServices = [&mixer](Engine::Container& root) {
            mixer.emplace(root.Get<Engine::Mixer>());
            // The interface already has an instance behind it, which has to go before the
            // listening one takes its place. That one still reaches the real mixer through its own
            // type.
            root.Unregister<Engine::IMixer>();
            root.AddInstance<Engine::IMixer>(*mixer);
        };
    }

    PuzzleGameView& board() { return *NodeNamed("PuzzleGameView").Get<PuzzleGameView>(); }

    // Looks for a view, then at its place, its sprite and its parts, and returns the first fault
    // in words, or an empty text. The order matters, since the later checks use the view found by
    // the first.
    std::string FaultOf(const PlacedPiece& placed) {
        const IPiece& piece = *placed.piece;
        const PieceComponentBase* view = Get<PieceComponentManager>().Get(placed.layer, piece.id());
        if (!view) return "has no view";
        if (Distance(view->node().position(), board().GetCellLocalPosition(placed.cell)) > 0.001f)
            return Describe("is drawn at {0}",
                            BoardGeometry{puzzle().pieceList.size()}.CellAt(view->node().position()));

        const Node& image = view->node().Require("Image");
        // A hidden image counts as no sprite, which is right for a piece whose picture is empty.
        const std::string_view shown = IsVisible(image) ? image.Get<SpriteRenderer>()->spriteName() : "";
        if (shown != PictureOf(piece)) return Describe("shows '{0}', not '{1}'", shown, PictureOf(piece));
        // Some views show their hit points as separate parts: with 3 hit points left, exactly 3
        // parts may be visible.
        if (const Node* parts = view->node().Find("Parts")) {
            const auto count = std::ranges::count_if(parts->children(),
                                                     [](Node* part) { return IsVisible(part->Require("Picture")); });
            if (count != piece.hp()) return Describe("shows {0} parts for {1} hit points", count, piece.hp());
        }
        return "";
    }

    /// The first difference between what is drawn and the model; empty if there is none.
    std::string Difference() {
        const std::vector<PlacedPiece> pieces = PiecesOn(puzzle().pieceList);
        for (const PlacedPiece& placed : pieces)
            if (const std::string fault = FaultOf(placed); !fault.empty())
                return Describe("{0} at {1} {2}", placed.piece->pieceType(), placed.cell, fault);
        // The loop above goes from the model to the views, so it cannot see a view whose piece is
        // gone. Equal counts rule that out.
        if (NodeNamed("PuzzleGameView/Pieces").children().size() != pieces.size()) return "another view shows";

        const PuzzleUITargetView& hud = NodeNamed("PuzzleUIView").Get<PuzzleUIView>()->targetView();
        for (const StageTarget& target : puzzle().stageTargetList)
            if (target.IsUsed() && hud.GetTargetCount(target.pieceType) != target.count)
                return Describe("the HUD asks for {0} of {1}, not {2}", hud.GetTargetCount(target.pieceType),
                                target.pieceType, target.count);
        return TextOf("TurnCount") == std::to_string(puzzle().turnCount) ? "" : "the HUD shows other moves";
    }

    /// The same, once the last animations have had their time.
    std::string LastingDifference() {
        // Tries again each tenth of a second for up to 6 seconds and stops as soon as the two
        // agree. The last call returns the fault if they still differ.
        for (int tenth = 0; tenth < 60 && !Difference().empty(); ++tenth) PassSeconds(0.1);
        return Difference();
    }

    /// What keeps a turn open, for the message of a failure.
    std::string Pending() {
        std::string text = Describe("{0} missiles, {1} sweeps\n", puzzle().reserveMissileList.size(),
                                    puzzle().reserveRainbowTypeList().size());
        for (const PlacedPiece& placed : PiecesOn(puzzle().pieceList))
            if (const IPiece& piece = *placed.piece; placed.layer == PieceLayer::Piece && piece.isMoving())
                text += Describe("{0} for {1} is at {2}, paused: {3}\n", piece.pieceType(), placed.cell,
                                 piece.nowViewPosition, piece.pauseFall);
        return text + Engine::Join(BoardToText(puzzle().pieceList), "\n");
    }

    void Act(Engine::Random& random) {
        const PieceData& cells = puzzle().pieceList;
        // The upper end is left out, so the cell lies on the board whatever its size.
        const PiecePosition anyCell{random.Range(0, cells.width()), random.Range(0, cells.height())};
        // Of the twelve values, 0 uses an item, 1 drags at random, 2 to 5 play the best hint and 6
        // to 11 any hint.
        const int kind = random.Range(0, 12);
        // PlayStage stops at a clear, so a board that takes no move here has run out of turns and
        // shows the failure dialog.
        if (!CanMove()) return Continue();
        if (random.Range(0, 60) == 0) return Resume();
        if (kind == 0) return UseSupportItem(random.Pick(SupportItemTypes), anyCell);
        if (kind == 1 || puzzle().hintDataList().empty()) return DragCell(anyCell, random.Pick(BoardStep::Around));
        // The best move makes the wildest turns.
        PlayHint(kind < 6 ? puzzle().hintDataList().front() : random.Pick(puzzle().hintDataList()));
    }

    void Continue() {
        WaitFor(ModalIndex::PuzzleFailed);
        Tap("UseCoinButton");
        WaitFor(MenuIndex::Puzzle);
    }

    // Plays on from what was saved, so the views that the restart builds are compared with the
    // model like the old ones.
    void Resume() {
        Restart();
        WaitForPage(MenuIndex::Puzzle);
    }

    void UseSupportItem(PieceType item, PiecePosition cell) {
        // The shuffle works on the whole board and needs no cell. Any other item that the rules
        // refuse at this cell is skipped, and the turn passes without a move.
        if (item != Shuffle && !Get<PuzzleController>().CheckEnableItem(item, cell)) return;
        Tap("Use" + NameOf(item) + "Button");
        if (item == Shuffle)
            Tap("PuzzleGameView/ShuffleButton");
        else
            TapCell(cell);
    }

    /// Plays a random stage until it is cleared, or for that many turns.
    void PlayStage(int seed, int turns) {
        Engine::Random random(static_cast<std::uint64_t>(seed));
        LeavePuzzle();
        // The test and the game draw from separate streams that both come from the seed, so a seed
        // named in a failure can be played again.
        Get<Engine::Random>() = random.Fork();
        // Stocks enough items to use one in each turn.
        Get<IItemStockController>().SetActiveItem(turns);
        // The seed also sets the conditions: odd ones triple the targets for a longer play, and
        // those divisible by 3 start with two items. Seed 3 does both, seed 2 neither.
        OpenStage(MadeShowable(RandomStage(random).stage(), seed % 2 == 0 ? 1 : 3),
                  seed % 3 == 0 ? std::vector{SupportItemId::Rocket, SupportItemId::Rainbow}
                                : std::vector<SupportItemId>());
        for (int turn = 0; turn < turns && !puzzle().clear(); ++turn) {
            SCOPED_TRACE(Describe("seed {0}, turn {1}", seed, turn));
            Act(random);
            ++m_TurnsPlayed;
            ASSERT_NO_THROW(WaitForTurnEnd()) << Pending();
            // Now and then the next move comes before the last one's animations have ended.
            if (puzzle().clear() || random.Range(0, 3) == 0) continue;
            ASSERT_EQ(LastingDifference(), "") << Pending();
        }
        if (!puzzle().clear()) return;
        // Lets the clear's show run for up to 15 seconds, so that Back, pressed for each fourth
        // seed, meets it at different moments.
        PassSeconds(random.Range(0, 16));
        if (seed % 4 == 0 && HasFile("PuzzleSaveData.dat")) Back();
        // The save of the puzzle under way is deleted when the clear is over, so its absence marks
        // the end.
        ASSERT_NO_THROW(WaitUntil([this] { return !HasFile("PuzzleSaveData.dat"); }, "the clear's end", 600))
            << "seed " << seed << ": " << Pending();
        WaitFor(ModalIndex::PuzzleClear);
    }

    /// The rules need no pictures for treasures, and allow targets that the HUD does not: coins, and a kind twice.
    static StageData MadeShowable(StageData stage, int targetFactor) {
        // Coins count as taken from the start, so a coin target fails the insert just as a
        // repeated kind does, and both become empty slots.
        std::set<PieceType> taken{BonusCoin};
        for (int index = 0; const StageTarget target : stage.stageTargetList())
            stage.UpdateTarget(index++, taken.insert(target.pieceType).second
                                            ? StageTarget{target.pieceType, target.count * targetFactor}
                                            : StageTarget{Empty, 0});
        for (const PlacedPiece& placed : PiecesOn(stage.pieceData(), PieceFamily::Parent))
            if (auto* treasure = placed.piece->As<TreasureParentPiece>()) treasure->SetImageName("TreasurePieceA");
        return stage;
    }

    int m_TurnsPlayed = 0;
};

class SeededPlayTest : public BoardViewTest, public testing::WithParamInterface<int> {};

// ORLEP_SEEDS=FIRST,COUNT plays other stages, or more.
TEST_P(SeededPlayTest, ViewsEqualTheModelAfterEveryTurn) {
    // The parameter is the frame rate, since a view may miss something in a long frame that it
    // catches in a short one.
    options().fps = GetParam();
    const char* setting = std::getenv("ORLEP_SEEDS");
    // The first number is the seed to begin with and the second how many to play: "1,4" plays 1,
    // 2, 3 and 4.
    const auto seeds = Split(setting ? setting : "1,4", ',');
    const int first = ParseInt(seeds.at(0)).value();
    // Each stage that fails is continued with coins, so the purse has to last for the whole run.
    EnterStore({.coins = 900'000'000});
    for (int seed = first; seed < first + ParseInt(seeds.at(1)).value(); ++seed) PlayStage(seed, 20);
    RecordProperty("turns", m_TurnsPlayed);
}

INSTANTIATE_TEST_SUITE_P(FramesASecond, SeededPlayTest, testing::Values(30, 60), testing::PrintToStringParamName());

// A window decodes an effect the first time that it plays it, in that frame, unless it has been readied ahead.
TEST_F(BoardViewTest, EveryEffectOfAStagesPlayIsReadiedBeforeItIsFirstHeard) {
    std::optional<ListeningMixer> mixer;
    ListenToMixer(mixer);
    EnterStore({});
    for (int seed = 1; seed <= 6; ++seed) {
        Engine::Random random(static_cast<std::uint64_t>(seed));
        LeavePuzzle();
        OpenStage(MadeShowable(RandomStage(random).stage(), 3));
        // What the store played on the way is not the board's.
        mixer->unprepared.clear();
        for (int turn = 0; turn < 20 && CanMove() && !puzzle().hintDataList().empty(); ++turn) {
            PlayHint(random.Pick(puzzle().hintDataList()));
            WaitForTurnEnd();
        }
        EXPECT_THAT(mixer->unprepared, testing::IsEmpty()) << "seed " << seed;
    }
}

// A window reads a tune's file and sets its decoder up in the frame that starts it, unless it has been readied ahead.
TEST_F(BoardViewTest, TheStoresAndTheStagesTunesAreReadiedBeforeEachStart) {
    std::optional<ListeningMixer> mixer;
    ListenToMixer(mixer);
    EnterStore({});
    // The store's tune starts once on entering and again after each stage, which gives 1 + 2 × 2 =
    // 5 starts.
    for (int stage = 0; stage < 2; ++stage) {
        OpenStage(StageFromText({"? ? ? ? ?", "? ? ? ? ?", "? ? ? ? ?"}, {{Piece01, 30}}));
        LeavePuzzle();
    }
    PassSeconds(3);
    EXPECT_THAT(mixer->unpreparedTunes, testing::IsEmpty());
    // The store's, the stage's, the store's again, and so on.
    ASSERT_THAT(mixer->preparedTunes, testing::SizeIs(5));
    EXPECT_EQ(mixer->preparedTunes[1], SoundNameKeys::bgmPuzzle);
    EXPECT_EQ(mixer->preparedTunes[3], SoundNameKeys::bgmPuzzle);
}

// A stage's first frame builds what the board shows; the views kept for what falls later come over the next frames.
TEST_F(BoardViewTest, AStageOpensWithoutBuildingItsPoolsAtOnce) {
    const StageData stage = StageFromText(
        {"?+>? ?+>? ?+>? ?+>? ?+>? ?+>? ?+>? ?+>? ?+>?", "? ? ? ? ? ? ? ? ?", "? ? ? ? ? ? ? ? ?", "? ? ? ? ? ? ? ? ?",
         "? ? ? ? ? ? ? ? ?", "? ? ? ? ? ? ? ? ?", "? ? ? ? ? ? ? ? ?", "? ? ? ? ? ? ? ? ?", "? ? ? ? ? ? ? ? ?"},
        {{Piece01, 30}});
    SetStage(stage);
    GoToPuzzle();
    int mostBuilt = 0;
    // Steps one frame at a time until the pools appear and keeps the largest growth in nodes, so
    // work packed into a single frame shows.
    while (!IsShown("PuzzleGameView/PiecePools")) {
        const int before = world().nodeCount();
        Frames();
        mostBuilt = std::max(mostBuilt, world().nodeCount() - before);
    }
    // The clear show is built only when the board is cleared.
    EXPECT_EQ(world().root().Find("PuzzleGameView/StageClearAnimation"), nullptr);
    const auto& pools = *NodeNamed("PiecePools").Get<PiecePoolManager>();
    // Three views for each of 9 rows and 9 + 1 spawn points, of which 81 are on the board.
    EXPECT_LT(pools.CountWaiting(Piece01), 3 * 9 * 10 - 81);
    WaitForTurnEnd();
    // By the end of the turn the pools are full: 270 views made less 81 in use leaves 189.
    EXPECT_EQ(pools.CountWaiting(Piece01), 3 * 9 * 10 - 81);
    EXPECT_LT(mostBuilt, 2500);
}

TEST_F(BoardViewTest, FiftyStagesWonOrLeftInMidEffectLeaveNothingBehind) {
    StageData stage = StageFromText({"?+>? ?+>? ?+>? ?+>? ?+>?", //
                                     "? ? ? ? Generator:1/2",    //
                                     "? Rainbow Missile ? 1",    //
                                     "1 ? ? Bomb ?"},
                                    {{Piece01, 2}});
    // Few turns are needed, as the rounds that are won set the count back to 3 before each move.
    stage.UpdateTurn(3);
    // Customers who came into the store meanwhile would be counted too.
    EnterStore({.edit = [](SaveData& save) { save.customerSpanData = {.spanTime = 1e6f}; }});
    const auto footprint = [this] {
        const auto& pools = *NodeNamed("PiecePools").Get<PiecePoolManager>();
        // Three views for each of 4 rows and 5 + 1 spawn points, of which 16 are on the board.
        EXPECT_EQ(pools.CountWaiting(Piece01), 3 * 4 * 6 - 16);
        EXPECT_EQ(pools.CountWaiting(RocketH), 5);
        // A sound that is still playing has a node of its own, which would make the count differ
        // by chance.
        WaitUntil([this] { return NodeNamed("SERoot").children().empty(); }, "the last sound's end", 5);
        return std::tuple(world().nodeCount(), world().loop().liveTasks(), world().loop().liveSubscriptions());
    };
    const auto win = [this] {
        while (!puzzle().clear()) {
            puzzle().turnCount = 3;
            PlayHint(puzzle().hintDataList().front());
            WaitForTurnEnd();
        }
        WaitFor(ModalIndex::PuzzleClear);
        EXPECT_NE(world().root().Find("PuzzleGameView/StageClearAnimation"), nullptr);
    };

    // The first win and the first return to the store make views that are kept.
    std::optional<decltype(footprint())> first;
    for (int round = 0; round < 50; ++round) {
        SCOPED_TRACE(round);
        OpenStage(stage);
        EXPECT_EQ(Difference(), "");
        // Round 0 is won and round 1 is left, so by round 2 the kept views exist, and each later
        // round must match this count.
        if (round == 2) first = footprint();
        if (first) ASSERT_EQ(footprint(), first);

        // Swaps the rainbow with the missile beside it, which starts a long effect for the next
        // round to interrupt.
        DragCell({1, 1}, BoardStep::Right);
        // Every tenth round is won. The others leave at a later moment each time, from 0.11
        // seconds in round 1 to 5.39 in round 49.
        if (round % 10 != 0) {
            PassSeconds(0.11 * round);
            continue;
        }
        WaitForTurnEnd();
        win();
    }
}

TEST_F(BoardViewTest, WhatCannotBeDrawnIsNamedInTheError) {
    OpenStage(StageFromText({"1 2 1", "3 1 4"}));
    auto& pools = *NodeNamed("PiecePools").Get<PiecePoolManager>();
    // Returns the message of the error, or an empty text if the piece could be drawn. Any other
    // kind of exception gets through and fails the test.
    const auto errorOf = [&](std::string_view text) -> std::string {
        const PiecePtr piece = Detail::PieceFromText(text);
        try {
            pools.Get(piece->pieceType()).Set(piece, {0, 0});
        } catch (const std::invalid_argument& error) {
            return error.what();
        }
        return "";
    };
    EXPECT_THAT(errorOf("Cardboard:1/Bomb"), testing::HasSubstr("Bomb"));
    EXPECT_THAT(errorOf("Cardboard:9/1"), testing::HasSubstr("HP 9"));
    EXPECT_THAT(errorOf("TreasureParent@a=Crown"), testing::HasSubstr("Crown"));
    EXPECT_THAT([&] { pools.Get(Hammer); },
                testing::ThrowsMessage<std::invalid_argument>(testing::HasSubstr("Hammer")));
    // Support items lie beyond the range and have no pool, as the hammer shows. Every kind before
    // them must have one.
    for (int type = static_cast<int>(Grass); type < static_cast<int>(SupportItemStart); ++type)
        EXPECT_NO_THROW(pools.Get(static_cast<PieceType>(type)));
}

TEST_F(BoardViewTest, TheHudFollowsTargetsThatBubblesAndFencesChange) {
    const std::vector<std::pair<TextRows, std::vector<StageTarget>>> cases = {
        // The bubble spreads over a piece that is asked for.
        {{"1 Bubble 1", "Stone 1 Stone", "Stone Stone Stone", "Stone Stone Stone", "2 RocketH 2"}, {{Piece01, 30}}},
        // The rocket clears grass and breaks the fence, which leaves more.
        {{"? ? ? FenceChild@a FenceChild@a", "1+Grass RocketH 2+Grass FenceParent@a FenceChild@a"}, {{Grass, 3}}},
    };
    for (const auto& [rows, targets] : cases) {
        OpenStage(StageFromText(rows, targets));
        // In both boards the rocket stands at column 1 of the bottom row, so this tap fires it.
        TapCell({1, 0});
        WaitForTurnEnd();
        PassSeconds(2);
        EXPECT_EQ(LastingDifference(), "") << rows.front();
    }
}

TEST_F(BoardViewTest, APieceReleasedAndDestroyedByOneSweepIsCountedDown) {
    OpenStage(StageFromText({"1 3 Bubble/2 1", "1 Rainbow Bomb 4"}, {{Piece02, 50}}));
    int unseen = 0;
    const Subscription watch = Get<PuzzleEvents>().onEraseUnseen.Subscribe([&] { ++unseen; });
    // Swaps the rainbow with the bomb. The sweep opens the bubble over the one Piece02 and
    // destroys that piece before a view of it was shown, so the event must come once.
    DragCell({1, 0}, BoardStep::Right);
    WaitForTurnEnd();
    EXPECT_EQ(unseen, 1);
    EXPECT_EQ(LastingDifference(), "");
}

TEST_F(BoardViewTest, AFlightThatEndsWithItsBoardCompletesAndCountsNothing) {
    OpenStage(StageFromText({"1 2 1", "3 1 4"}, {{Piece01, 3}}));
    IPuzzlePresenter& presenter = Get<IPuzzlePresenter>();
    const Task<> coin = presenter.AddCoin({0, 0}, 1);
    const Task<> target = presenter.SubTarget(PieceAt({1, 0}).shared_from_this(), {0, 0});
    // Both flights must still be in the air, or closing the board would interrupt nothing.
    ASSERT_FALSE(coin.isDone() || target.isDone());
    presenter.Close().Forget();
    Frames();
    // Whoever awaits a flight has to get past it, so both must end as completed, neither cancelled
    // nor failed.
    for (const Task<>* flight : {&coin, &target})
        EXPECT_TRUE(flight->isDone() && !flight->isCancelled() && !flight->hasFailed());
    // The piece did not arrive before the board closed, so the target stays at 3.
    EXPECT_EQ(NodeNamed("PuzzleUIView").Get<PuzzleUIView>()->targetView().GetTargetCount(Piece01), 3);
}

TEST_F(BoardViewTest, EveryObstacleHasItsPictures) {
    const SpriteCatalog& sprites = world().sprites();
    for (const GimmickLimits& limits : GimmickLimits::All()) {
        // A treasure is drawn by an image name set on the piece, so its type and hit points are
        // not enough to find a picture.
        if (limits.type == TreasureParent || limits.type == Curtain) continue;
        for (const PieceType colour : {Empty, Piece01, Piece02, Piece03, Piece04, Piece05, Piece06}) {
            // The colour is tested in the loop's condition, so one that the obstacle does not
            // allow runs it zero times. Empty stands for an obstacle without a colour.
            for (int hp = limits.minHp; hp <= limits.maxHp && limits.AllowsColour(colour); ++hp) {
                const PiecePtr piece = PieceFactory::CreateDefault(limits.type);
                piece->SetHp(hp);
                piece->SetSubType(colour);
                EXPECT_TRUE(sprites.Find(PictureOf(*piece))) << PictureOf(*piece);
            }
        }
    }
    // Eight neighbours, each joined or not, make 256 patterns. Number 5, for example, sets flags 0
    // and 2, and the pattern must give 5 back as its index.
    for (int index = 0; index < 256; ++index) {
        ConnectionPattern pattern;
        for (std::size_t bit = 0; bit < pattern.flags.size(); ++bit) pattern.flags[bit] = (index >> bit & 1) != 0;
        ASSERT_EQ(pattern.index(), index);
        for (const Quarter& quarter : Quarters) {
            for (const PieceType type : {Fossil, Teacup})
                EXPECT_TRUE(sprites.Find(ConnectGimmickImageController::SpriteName(type, pattern, quarter)));
            const std::string rim = OutlineView::SelectTemplate(pattern, quarter);
            // An empty name means that this quarter needs no rim.
            EXPECT_TRUE(rim.empty() || sprites.Find(rim)) << pattern.ToGridString();
        }
    }
}

} // namespace
} // namespace Orlep::Puzzle
