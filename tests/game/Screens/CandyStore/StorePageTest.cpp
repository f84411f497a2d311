#include "engine/Scene/Animator.h"
#include "engine/Services/IAssets.h"
#include "engine/Services/IPictures.h"
#include "engine/Services/SpriteCatalog.h"
#include "framework/Audio/IAudioPlayer.h"
#include "framework/Common/IModalStateChanger.h"
#include "game/Data/ITutorialManager.h"
#include "game/Data/PuzzlePlayData.h"
#include "game/Economy/ILotteryDataManager.h"
#include "game/Player/ICollectionManager.h"
#include "game/Player/IFacilityManager.h"
#include "game/Player/IGameInformationController.h"
#include "game/Player/ISeasonManager.h"
#include "game/Player/ITaskController.h"
#include "game/Screens/CandyStore/Fever/FeverController.h"
#include "game/Screens/CandyStore/Information/GameInformationObjectManager.h"
#include "game/Screens/CandyStore/Page/CandyStoreGame.h"
#include "game/Screens/Common/IRewardChecker.h"
#include "game/Screens/Common/IShopErrorRepository.h"
#include "game/Services/ILocalizeController.h"
#include "tests/game/Screens/CandyStore/CandyStoreTest.h"

#include <set>
#include <string>

namespace Orlep {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

class StorePageTest : public CandyStoreTest {
protected:
    /// Leaves the page and comes back, as if the stage had been cleared for that reward.
    void ReturnWith(RewardData reward, int nextStage) {
        // The task is kept and waited for, so that the play data and the wallet change while the
        // page is closed and Begin finds them complete. Begin itself is not awaited: it runs on
        // over the next frames, and the caller waits for whatever it wants to see.
        CandyStoreGame& page = Get<CandyStoreGame>();
        const Task<> closing = page.Close();
        WaitUntil([&] { return closing.isDone(); });

        Get<PuzzlePlayData>().SetPlayData(nextStage - 1, nextStage - 1, {}, false, false);
        Get<PuzzlePlayData>().SetReward(reward);
        // The wallet below holds the reward before anything flies. With the automatic update off,
        // the counters keep the old totals and can count up as the shares land; the page has to
        // turn it on again afterwards.
        Get<IPlayerDataController>().SetEnableAutoUpdate(false);
        player().stageNum = nextStage;
        player().freeCoin += reward.coin;
        player().storyPoint += reward.storyPoint;
        page.Begin().Forget();
    }

    const std::vector<FacilityId>& facilities() { return Get<IFacilityManager>().facilityIdList(); }

    /// The pictures that the store's own services make ready, in place of pictures ready at once.
    void UsePictures(Engine::IPictures& pictures) {
        // The change is stored in the options for EnterStore to use, so this has to be called
        // first. The old registration goes before the test's own object takes its place, and the
        // test can read afterwards what that object noted.
        options().amendServices = [&pictures](Engine::Container& root) {
            root.Unregister<Engine::IPictures>();
            root.AddInstance<Engine::IPictures>(pictures);
        };
    }
};

TEST_F(StorePageTest, TheBarsShowTheWalletTheHeartsAndTheStage) {
    EnterStore({.stageNum = 12, .coins = 1'234'567, .storyPoints = 12'345, .hearts = 3});
    // The counters stop at their largest number, 999999 coins and 9999 points, while the player
    // holds more.
    EXPECT_EQ(TextOf("CoinCounter"), "999999");
    EXPECT_EQ(TextOf("SpCounter"), "9999");
    EXPECT_EQ(TextOf("StaminaTime"), "Full");
    EXPECT_EQ(TextOf("StageNumber"), "12");
    Do("audit");

    EnterStore(
        {.stageNum = 1001, .hearts = 0, .edit = [](SaveData& save) { save.playerData.consecutiveWins = 12'000; }});
    EXPECT_THAT(TextOf("StaminaTime"), testing::StartsWith("1:29:"));
    EXPECT_EQ(TextOf("StreakCount"), "9999");
    EXPECT_FALSE(CanTouch("PuzzleButton")) << "the challenges open with the ending";
    Do("audit");
}

TEST_F(StorePageTest, ARewardFliesInAsSharesThatAddUp) {
    EnterStore({.stageNum = 3});
    // Coming back online from stage 3 opens an offer, as a later test shows. Offline, nothing
    // covers the flight.
    SetOnline(false);
    ReturnWith({.coin = 100, .storyPoint = 10}, 4);
    WaitUntil([&] { return IsShown("SpView"); });
    PassSeconds(0.45);
    // Shares are of three, with the rest in a last one: 100 coins make 33 shares and one of 1, and
    // 10 points make 3, 3, 3 and 1. The points counter below steps through the same sums.
    EXPECT_EQ(flyingCount(), 34 + 4);

    EXPECT_THAT(WatchCounter("SpCounter", 4), ElementsAre("0", "3", "6", "9", "10"));
    EXPECT_EQ(TextOf("CoinCounter"), "100");
    EXPECT_TRUE(Get<IPlayerDataController>().enableAutoUpdate());
}

TEST_F(StorePageTest, TheCountersFollowAgainAfterAnEmptyReward) {
    EnterStore({.stageNum = 3});
    SetOnline(false);
    ReturnWith({}, 4);
    PassSeconds(2);
    // With nothing to fly, no landing share can turn the automatic update on again. If the page
    // left it off, the counter would stay at its old number and miss this change.
    player().freeCoin = 55;
    Frames(2);
    EXPECT_EQ(TextOf("CoinCounter"), "55");
}

TEST_F(StorePageTest, LeavingThePageMidFlightStillCreditsThePayment) {
    UseCustomersWorth(9);
    EnterStore({.edit = Waiting(1)});
    TapCustomer();
    // Long enough for the coins to be on their way, too short for them to land. Closing must clear
    // them from the screen and still leave the full 9 in the wallet.
    Frames(15);
    Get<CandyStoreGame>().Close().Forget();
    Frames(5);
    EXPECT_EQ(flyingCount(), 0);
    EXPECT_EQ(player().freeCoin, 9);
}

TEST_F(StorePageTest, AnOfferThatMeetsATutorialStaysDueAndTheSequenceEnds) {
    EnterStore({.stageNum = 6, .tutorials = StoreProgress::Tutorials::DueFromThisStage});
    const auto isOfferDue = [&] { return Get<ILotteryDataManager>().IsViewBargain(clock().Now()); };
    ASSERT_TRUE(isOfferDue());
    ReturnWith({.coin = 10}, 7);
    Get<IGameInformationController>().QueueCommonText("STR_INFORMATION_012", 0);

    WaitUntil([&] { return flyingCount() > 0; });
    // A tap while the reward still flies. The settings must not open, so the tutorial is the one
    // dialog in the list below.
    Tap("SettingButton");
    WaitFor(ModalIndex::TutorialModalBase);
    // The queued announcement shows that the sequence ran to its end, though the offer gave way to
    // the tutorial and is still due.
    WaitForAnnouncement("barrier");
    EXPECT_THAT(state().modals, ElementsAre(ModalIndex::TutorialModalBase));
    EXPECT_TRUE(isOfferDue());
    EXPECT_TRUE(Get<ITutorialManager>().IsCompleted(TutorialType::Hammer_Candy));
}

TEST_F(StorePageTest, ADueOfferOpensOnceOnTheReturnAndAgainFromItsBanner) {
    EnterStore({.stageNum = 3});
    EXPECT_THAT(state().modals, testing::IsEmpty());
    ReturnWith({}, 4);
    WaitFor(ModalIndex::ShopReturn);
    // Opening the offer uses up its turn, so it won't open by itself again; the banner still leads
    // to it.
    EXPECT_FALSE(Get<ILotteryDataManager>().IsViewBargain(clock().Now()));
    Back();
    Tap("BargainButton");
    WaitFor(ModalIndex::ShopReturn);
}

// A dialog that opened first, as the message of an upload's verdict that leads to the title, stays in front.
TEST_F(StorePageTest, AnOfferStaysDueBehindADialogThatCameFirst) {
    EnterStore({.stageNum = 3});
    ReturnWith({.coin = 10}, 4);
    Get<IModalStateChanger>().Push(ModalIndex::Offline);
    WaitFor(ModalIndex::Offline);
    WaitUntil([&] { return flyingCount() == 0; });
    // Time for the offer to open wrongly once the reward has landed. It must neither cover the
    // dialog nor lose its turn.
    PassSeconds(5);
    EXPECT_THAT(state().modals, ElementsAre(ModalIndex::Offline));
    EXPECT_TRUE(Get<ILotteryDataManager>().IsViewBargain(clock().Now()));
}

/// Pictures ready at once, which tell what was asked for at the sizes that it shows, and what at any size.
class AskedPictures final : public Engine::IPictures {
public:
    void Prepare(std::span<const Engine::SpriteInfo* const> sprites) override { Note(sprites, asShown); }
    bool AreReady(std::span<const Engine::SpriteInfo* const> sprites) override { return Note(sprites, asShown); }
    void PrepareAtAnySize(std::span<const Engine::SpriteInfo* const> sprites) override { Note(sprites, atAnySize); }
    bool AreReadyAtAnySize(std::span<const Engine::SpriteInfo* const> sprites) override {
        return Note(sprites, atAnySize);
    }

    std::set<std::string> asShown;
    std::set<std::string> atAnySize;

private:
    static bool Note(std::span<const Engine::SpriteInfo* const> sprites, std::set<std::string>& names) {
        for (const Engine::SpriteInfo* sprite : sprites) names.insert(sprite->name);
        // Everything counts as ready at the first question, so no view has to wait. Names go into
        // a set, so asking again frame after frame adds nothing.
        return true;
    }
};

// The bargain that opens as the store comes back from a stage shows one offer. The shop's icons are made sure of first,
// at any size, and its view then waits for those that it shows at their own, where all were asked for at theirs: two
// whole pages read at once.
TEST_F(StorePageTest, TheOfferOnTheReturnAsksForTheIconsThatItShowsAtTheirOwnSizes) {
    AskedPictures pictures;
    UsePictures(pictures);
    EnterStore({.stageNum = 3});
    ReturnWith({}, 4);
    WaitFor(ModalIndex::ShopReturn);
    // The awning belongs to the shop's icons but to no offer, so it tells the two kinds of request
    // apart: it is asked for at any size, and must be missing from those asked for at their own.
    EXPECT_THAT(pictures.atAnySize, Contains("Shop_Awning"));
    EXPECT_THAT(pictures.asShown, Not(Contains("Shop_Awning"))) << "which no offer shows";
}

/// Pictures that cannot be had, as when a page of them is missing.
class MissingPictures final : public Engine::IPictures {
    void Prepare(std::span<const Engine::SpriteInfo* const>) override {}
    // Fails at the question and not in Prepare, so the error reaches whoever waits for the
    // pictures.
    bool AreReady(std::span<const Engine::SpriteInfo* const>) override {
        throw Engine::AssetError("There is no asset \"atlases/ShopIconAtlas-1.png\"");
    }
};

TEST_F(StorePageTest, AnOfferWhoseIconsCannotBeHadSaysSoAndHidesTheBanners) {
    MissingPictures missing;
    UsePictures(missing);
    EnterStore({.stageNum = 3});
    // Without a banner at the start, its absence at the end would prove nothing.
    ASSERT_TRUE(IsShown("BargainButton"));
    Tap("BargainButton");
    WaitFor(ModalIndex::ShopError);
    EXPECT_THAT(state().modals, ElementsAre(ModalIndex::ShopError));
    EXPECT_EQ(Get<IShopErrorRepository>().message(), Get<ILocalizeController>().GetEntry("UI", "STR_STORE_ERROR_DESC"));
    EXPECT_FALSE(IsShown("BargainButton"));
    EXPECT_FALSE(IsShown("RecommendButton"));
    EXPECT_THAT(log().lines(), Contains(testing::HasSubstr("ShopIconAtlas-1.png")));
}

TEST_F(StorePageTest, TheFirstStageIsPointedOutAndNothingElseAnswers) {
    EnterStore({.tutorials = StoreProgress::Tutorials::DueFromThisStage});
    // The back key must not open the question about the title while the first stage is pointed
    // out.
    Back();
    PassSeconds(1);
    EXPECT_THAT(state().touchable, ElementsAre("TutorialButton"));
    Tap("TutorialButton");
    WaitFor(ModalIndex::PuzzleStart);
    EXPECT_FALSE(IsShown("TutorialButton"));
}

TEST_F(StorePageTest, AFacilityAppearsOnItsSideAndASaveMeanwhileKeepsIt) {
    EnterStore({});
    Open(ModalIndex::Offline);
    // The open dialog does not stop the facility from being granted, and the save made below
    // already holds it. Its appearance, with the announcement, is waited for afterwards.
    Get<ITaskController>().EnableFacility(FacilityId::N);
    Frames(2);
    EXPECT_THAT(state().touchable, testing::IsEmpty());
    Do("background\nforeground");
    EXPECT_THAT(SavedGame().facilityIdList, Contains(FacilityId::N));

    Wait("EnterButton");
    WaitForAnnouncement("Something new");
    EXPECT_TRUE(IsShown("Facility_N"));
    EXPECT_FALSE(IsShown("Facility_NOff"));
    // Neither the save in between nor the appearance may enter the facility a second time.
    EXPECT_EQ(std::ranges::count(facilities(), FacilityId::N), 1);
}

TEST_F(StorePageTest, EveryFacilityHasAViewAndOneWithoutIsSkipped) {
    EnterStore({.hasEveryFacility = true});
    EXPECT_FALSE(HasLogged("存在しない設備"));
    for (const auto& row : Get<MasterTable<StockOrderMasterData>>())
        EXPECT_TRUE(IsShown("Stock_" + NameOf(row.stockId)));

    // An id that no view stands for: it is logged and left out of the list, and the store goes on.
    Get<IFacilityManager>().AddFacility(FacilityId{77});
    EXPECT_TRUE(HasLogged("77:存在しない設備"));
    EXPECT_THAT(facilities(), testing::Not(Contains(FacilityId{77})));
}

TEST_F(StorePageTest, TheSceneryAndTheMusicFollowTheSeason) {
    EnterStore({.season = Season::Fall});
    EXPECT_EQ(Get<IAudioPlayer>().lastBgmName(), "BGM_CandyFall");
    Get<ISeasonManager>().ForceChangeSeason(Season::Winter, 0);
    Frames(2);
    // The manager's change alone is not what is tested: the page is told to change over as well,
    // and gets two seconds to swap the scenery and the music.
    Get<ICandyStoreGameMenu>().ForceChangeSeason().Forget();
    PassSeconds(2);
    EXPECT_EQ(Get<IAudioPlayer>().lastBgmName(), "BGM_CandyWinter");
    EXPECT_TRUE(IsShown("Winter"));
    EXPECT_FALSE(IsShown("Fall"));
}

TEST_F(StorePageTest, TheShopNeedsAConnectionAndTheBackKeyAsksAboutTheTitle) {
    EnterStore({});
    SetOnline(false);
    Tap("CoinButton");
    Tap("OfflineView/CloseButton");
    WaitFor(MenuIndex::CandyStore);
    Back();
    WaitFor(ModalIndex::BackTitle);
}

TEST_F(StorePageTest, AnUnreadLetterLiesInTheStoreAndTheCapsuleMachineStandsOutside) {
    EnterStore({});
    Do("tap ExitButton\ntap Gacha");
    WaitFor(ModalIndex::Gacha);
    Do("back\ntap EnterButton\nwait Grandma");
    EXPECT_FALSE(IsShown("Letter"));

    // Owning the item without having looked at it is what lays the letter out. Tapping it opens
    // the details with that same id selected.
    Get<ICollectionManager>().AddOwnedId(201);
    Tap("Letter");
    WaitFor(ModalIndex::CollectionDetail);
    EXPECT_EQ(Get<ICollectionManager>().selectId(), 201);
}

TEST_F(StorePageTest, GrandmasOfferOutlastsAStageAndTheBalloonDoesNot) {
    EnterStore({.stageNum = 3});
    SetOnline(false);
    Get<IRewardChecker>().ChangeGrandmaStatus(true);
    Get<IRewardChecker>().ChangeBalloonStatus(true);
    Wait("BalloonRewardButton");
    ReturnWith({}, 4);
    // Once grandma's button is back, the page has restored its offers, so a missing balloon is not
    // just one that is yet to come.
    Wait("GrandmaRewardButton", 3);
    EXPECT_FALSE(IsShown("BalloonRewardButton"));
}

TEST_F(StorePageTest, GrandmaIsStartledByATapAndDrinksTeaWhenLeftAlone) {
    EnterStore({});
    const Animator& grandma = *NodeNamed("Grandma").Get<Animator>();
    Tap("Grandma");
    EXPECT_EQ(grandma.stateName(), "Bikkuri");
    WaitUntil([&] { return grandma.IsInState("Ocha"); }, "tea", 40);
}

TEST_F(StorePageTest, AnnouncementsShowInOrderSixSecondsApart) {
    EnterStore({});
    for (const int coins : {11, 22, 33}) Get<IGameInformationController>().PlayCommonText("STR_INFORMATION_004", coins);
    const double start = world().loop().time();
    for (int i = 0; i < 3; ++i) {
        WaitForAnnouncement(std::to_string(11 * (i + 1)));
        // All three were asked for at the same moment, so they are due at 0, 6 and 12 seconds from
        // the start.
        EXPECT_NEAR(world().loop().time() - start, 6 * i, 0.1);
    }
    Get<IGameInformationController>().Clear();
    EXPECT_FALSE(IsShown("AnnouncementText"));
}

// The card comes by itself, however long after the last tap, and slides in and out at the full frame rate.
TEST_F(StorePageTest, ANewCustomersCardComesAndGoesAtTheFullRate) {
    EnterStore({});
    // Quiet time, until the loop has dropped below the full rate. The card then has to raise the
    // rate by itself, with no tap to help it.
    PassSeconds(6);
    ASSERT_FALSE(world().loop().keepsFullRate());
    auto& ticker =
        Get<IViewLoader>().Create<GameInformationObjectManager>("GameInformationObjectManager", world().root());
    ticker.PlayNewCustomer(Get<MasterTable<CustomerMasterData>>().dataList().at(0));
    Frames();
    EXPECT_EQ(TextOf("CustomerName"), "Kenta");
    // Counts the frames at rest while the card is visible; even one would make its slide stutter.
    EXPECT_EQ(FramesAtRestWhile([this] { return IsShown("CustomerName"); }), 0);
    Frames(2);
    EXPECT_FALSE(world().loop().keepsFullRate());
}

TEST_F(StorePageTest, AFeverLastsFifteenSecondsAndItsWordsFive) {
    EnterStore({});
    FeverPresenter presenter(Get<IViewLoader>());
    FeverController fever(presenter, Get<ITimer>());
    fever.StartFever();
    int frames = 0;
    for (; fever.onEnable().value() == FeverState::Fever; ++frames) {
        // At 60 frames a second the words end at frame 300. They must still show at 290, about 4.8
        // seconds in, and be gone at 310, about 5.2.
        if (frames == 290 || frames == 310) EXPECT_EQ(IsShown("FeverInformation"), frames == 290);
        Frames();
        // This controller was built by hand, so the test ticks it once a frame; without that the
        // loop might not end.
        fever.Tick();
    }
    // Fifteen seconds at 60 frames each make 900, with one frame of slack for rounding.
    EXPECT_NEAR(frames, 900, 1);
}

} // namespace
} // namespace Orlep
