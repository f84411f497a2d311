/*
 * Runs the ad, analytics and vibration services on a local platform with simulated time. A typical
 * test sets faults, preferences or consent first, lets Pass start the scope and step it frame by
 * frame, then reads the outcome from the ad manager, the display, the journal file or the
 * vibrator. The ad privileges and remote values are plain structs that a test can change in
 * mid-run. Frame time (loop) and the clock are moved by separate calls, so an hour can go by
 * without a single frame.
 */
#include "engine/Services/Settings.h"
#include "framework/Common/EngineLogger.h"
#include "game/Data/IRemoteConfig.h"
#include "game/Data/ServiceSdkIds.h"
#include "game/Services/IAdManager.h"
#include "game/Services/IAdPrivileges.h"
#include "game/Services/IAnalyticsManager.h"
#include "game/Services/RegisterServices.h"
#include "game/Services/VibrationController.h"
#include "platform/Local/LocalVibrator.h"
#include "tests/support/StandInRig.h"

#include <gmock/gmock.h>

namespace Orlep {
namespace {

using namespace Engine;
using Platform::Fault;
using testing::ElementsAre;
using testing::HasSubstr;

struct Privileges : IAdPrivileges {
    bool isAdFree() const override { return adFree; }
    bool hasAdSkip() const override { return false; }
    bool hasLastingAdSkip() const override { return false; }
    bool adFree = false;
};

/// Every key has the same value.
struct Remote : IRemoteConfig {
    const ReactiveProperty<bool>& onInitEnd() const override { return isReady; }
    Task<> Init() override { return {}; }
    std::string GetString(std::string_view) const override { return {}; }
    int GetInt(std::string_view) const override { return value; }
    // True from the start, so a service that waits for the remote values finds them ready.
    ReactiveProperty<bool> isReady{true};
    int value = 1;
};

struct Surroundings {
    Privileges privileges;
    Remote remote;
    Settings settings{Json::Parse(R"({"attributionKey": "KEY", "bannerAdId": "a", "interstitialAdId": "b",
                                      "rewardAdId": "c", "selfBannerAdId": "d"})")};
};

// Surroundings comes before StandInRig in the base list so that the objects registered with the
// scope are built before the rig and destroyed after it. The scope has to refer to these very
// objects: tests change privileges and remote after registration and expect the services to
// notice.
class ServicesTest : public testing::Test, public Surroundings, public Platform::StandInRig {
protected:
    ServicesTest() {
        scope.AddInstance<IAdPrivileges>(privileges);
        scope.AddInstance<IRemoteConfig>(remote);
        scope.AddInstance(settings);
        scope.Add<ServiceSdkIds>();
        scope.Add<Corvane::EngineLogger, Corvane::ILogger>();
        scope.Add<VibrationController>();
        RegisterAdsAndAnalytics(scope);
    }

    // Each frame ticks the services first and then moves the loop by a tenth of a second. Rounding
    // keeps float division from losing a frame: Pass(0.1f) is one frame, Pass(70) is 700. The
    // clock is not advanced here; tests about the age of an ad do that themselves.
    void Pass(float seconds) {
        constexpr float Step = 0.1f;
        scope.Start();
        for (long frames = std::lround(seconds / Step); frames > 0; --frames) {
            scope.Tick();
            loop.Advance(Step);
        }
    }
};

class AdManagerTest : public ServicesTest {
protected:
    IAdManager& ads() { return scope.Get<IAdManager>(); }
    bool bannerShows() const { return display.IsBannerVisible(BannerPosition::Bottom); }

    void StartAds() {
        ads().InitAd();
        Pass(1);
    }

    /// What a caller hears of one request for a video, in order.
    std::vector<std::string> WatchVideo() {
        // Shared, because the callbacks are handed to the ad manager and each needs the list to
        // exist for as long as it does. The close subscription, in contrast, ends with this
        // function, so a later request is not recorded here.
        const auto heard = std::make_shared<std::vector<std::string>>();
        const Subscription close = ads().onRewardClose().Subscribe([heard] { heard->emplace_back("close"); });
        ads().ViewRewardMovie([heard] { heard->emplace_back("earned"); }, [heard] { heard->emplace_back("fail"); });
        Pass(1);
        return *heard;
    }
};

// The 70 seconds pass without an answer to the consent form, and still no video may be ready.
TEST_F(AdManagerTest, NothingLoadsBeforeConsent) {
    Pass(70);
    EXPECT_TRUE(ads().CheckConsentRequired());
    EXPECT_FALSE(ads().CheckEnableRewardMovie());

    ads().ShowConsentForm();
    Pass(1);
    EXPECT_TRUE(ads().CheckFinishConsentForm());
    EXPECT_FALSE(ads().CheckConsentRequired());
}

TEST_F(AdManagerTest, RememberedConsentStartsTheAdsUnasked) {
    // Must be stored before Pass, which starts the scope.
    preferences.SetInt("AdConsent", 1);
    Pass(1);
    EXPECT_TRUE(ads().CheckEnableRewardMovie());
    EXPECT_TRUE(ads().CheckEnableInterstitial());
}

TEST_F(AdManagerTest, AFailingFormStillLetsTheTitleGoOn) {
    faults.Set(Fault::ConsentForm);
    Pass(1);
    ads().ShowConsentForm();
    Pass(1);
    EXPECT_TRUE(ads().CheckFinishConsentForm());
}

// Covers each ending in turn: no ad loaded yet, watched to the end, next ad still loading, clip
// abandoned, and an ad that fails to show. Only the abandoned clip reports "fail"; a missing or
// broken ad gives the close alone, so a caller has to treat close as the end of the request.
TEST_F(AdManagerTest, EveryRequestForAVideoEndsWithOneClose) {
    EXPECT_THAT(WatchVideo(), ElementsAre("close"));
    StartAds();
    EXPECT_THAT(WatchVideo(), ElementsAre("earned", "close"));
    EXPECT_THAT(WatchVideo(), ElementsAre("close")) << "the next one takes five seconds";

    Pass(5);
    display.SetWatchesClips(false);
    EXPECT_THAT(WatchVideo(), ElementsAre("fail", "close"));

    Pass(5);
    faults.Set(Fault::RewardShow, 1);
    EXPECT_THAT(WatchVideo(), ElementsAre("close"));
    Pass(5);
    EXPECT_TRUE(ads().CheckEnableRewardMovie());
}

TEST_F(AdManagerTest, LoadsAreRetriedUntilTheNetworkIsBack) {
    // Set before StartAds so that the first loads already meet them. Both kinds fail twice: six
    // seconds after the start neither is ready, and after eleven both are.
    faults.Set(Fault::RewardLoad, 2);
    faults.Set(Fault::InterstitialLoad, 2);
    StartAds();
    Pass(5);
    EXPECT_FALSE(ads().CheckEnableRewardMovie() || ads().CheckEnableInterstitial());
    Pass(5);
    EXPECT_TRUE(ads().CheckEnableRewardMovie() && ads().CheckEnableInterstitial());
}

TEST_F(AdManagerTest, AStaleVideoIsWithheldAndReplacedOnceItIsNoLongerReserved) {
    StartAds();
    // While reserved, the video that has grown too old is refused but not replaced, even though 70
    // seconds go by. Once the reservation is lifted, the same span is enough to bring a new one.
    // The interstitial is still good after the hour.
    ads().ReserveRewardMovie(true);
    clock.Advance(1h);
    EXPECT_TRUE(ads().CheckEnableInterstitial());
    Pass(70);
    EXPECT_FALSE(ads().CheckEnableRewardMovie());

    ads().ReserveRewardMovie(false);
    Pass(70);
    EXPECT_TRUE(ads().CheckEnableRewardMovie());
}

TEST_F(AdManagerTest, AReloadNeverDropsAnAdThatIsAboutToOpen) {
    StartAds();
    // Two hours make the loaded ad stale, and the 63 seconds bring the reload close. The view
    // request then falls inside the reload's wait, and the ad must still open and close exactly
    // once.
    clock.Advance(2h);
    Pass(63);
    int closes = 0;
    const Subscription close = ads().onInterstitialClose().Subscribe([&] { ++closes; });
    ads().ViewInterstitial();
    // One long frame, in which the reload's wait ends before the ad has opened.
    loop.Advance(5);
    Pass(1);
    EXPECT_EQ(closes, 1);
}

TEST_F(AdManagerTest, TheBannerIsRetriedOnlyWhileItIsNotHidden) {
    StartAds();
    ads().InitBanner();
    ads().EnableViewBanner(true);
    // No banner after 29 seconds, but one after 31: the retry falls between the two.
    Pass(29);
    EXPECT_FALSE(bannerShows());
    Pass(2);
    EXPECT_TRUE(bannerShows());

    ads().HideBanner(true);
    // Longer than the wait for a retry, so one that ignored the hiding would show the banner here.
    // Unhiding works at once, with no frame in between.
    Pass(40);
    EXPECT_FALSE(bannerShows());
    ads().HideBanner(false);
    EXPECT_TRUE(bannerShows());
}

TEST_F(AdManagerTest, GoingAdFreeEndsBannerAndInterstitialsButNotVideos) {
    StartAds();
    ads().EnableViewBanner(true);
    Pass(31);
    ASSERT_TRUE(bannerShows());

    privileges.adFree = true;
    // One frame is enough for the change to be noticed.
    Pass(0.1f);
    EXPECT_FALSE(bannerShows());
    EXPECT_FALSE(ads().CheckEnableInterstitial());
    EXPECT_TRUE(ads().CheckEnableRewardMovie());

    privileges.adFree = false;
    // Exceeds the 31 seconds that the banner needed above, so a retry still running would have
    // brought it back.
    Pass(40);
    EXPECT_FALSE(bannerShows()) << "it returns only with the next game scene";
}

class AnalyticsTest : public ServicesTest {
protected:
    IAnalyticsManager& analytics() { return scope.Get<IAnalyticsManager>(); }
    std::string journal() { return files.Read(application.persistentDataPath() + "/analytics.jsonl"); }

    /// The journal as "service event".
    std::vector<std::string> events() {
        // The text stays in a local while the loop runs, since each line is only a view. Trimming
        // removes the final line break, which would otherwise leave an empty last line for the
        // JSON parser.
        std::vector<std::string> lines;
        const std::string text = journal();
        for (const std::string_view line : Split(Trim(text), '\n')) {
            const Json entry = Json::Parse(line);
            lines.push_back(entry["service"].asString() + " " + entry["event"].asString());
        }
        return lines;
    }
};

// The event is journalled despite the failed start, and its numbers arrive as strings: stage 5
// becomes "stage_0005" and 12 moves become "12".
TEST_F(AnalyticsTest, StageEventsCarryTextsEvenIfTheServiceDidNotStart) {
    faults.Set(Fault::AnalyticsStart);
    Await(analytics().Init());
    analytics().SendStageEnd(5, true, 12);
    EXPECT_THAT(journal(), HasSubstr(R"({"level_name":"stage_0005","result":"win","moves_left":"12"})"));
}

TEST_F(AnalyticsTest, OnlyLateMilestonesOfJapaneseDevicesReachAttributionWhateverItsSwitch) {
    // Zero for every integer key turns the remote switches off. Stage 100 is sent before the
    // language becomes Japanese and stage 90 is too early, so each leaves one analytics line.
    // Stage 150 meets both conditions and leaves three: analytics, attribution, and analytics
    // again.
    remote.value = 0;
    Await(analytics().Init());
    analytics().SendEvent("stage_100_complete");
    device.language = "ja";
    analytics().SendEvent("stage_90_complete");
    analytics().SendEvent("stage_150_complete");
    EXPECT_THAT(events(), ElementsAre("analytics stage_100_complete", "analytics stage_90_complete",
                                      "analytics stage_150_complete", "attribution stage_150_complete",
                                      "analytics stage_150_complete"));
}

TEST_F(AnalyticsTest, AttributionConnectsAtTheStartAndOnEveryReturn) {
    Await(analytics().Init());
    // Pausing adds no line; the second connect comes from the resume.
    application.SetPaused(true);
    application.SetPaused(false);
    EXPECT_THAT(events(), ElementsAre("attribution connect", "attribution connect"));
}

using VibrationTest = ServicesTest;

TEST_F(VibrationTest, KeepsItsDistanceAndHeedsTheSwitch) {
    auto& vibration = scope.Get<VibrationController>();
    const auto& vibrator = scope.Get<Platform::LocalVibrator>();
    const auto playsAfter = [&](float seconds) {
        const int before = vibrator.count();
        loop.Advance(seconds);
        vibration.Play(VibrationController::HapticType::Medium);
        return vibrator.count() > before;
    };
    EXPECT_TRUE(playsAfter(0.1f));
    EXPECT_THAT(vibrator.lastPattern(), ElementsAre(0, 40));
    // 0.04 seconds after the last vibration is too soon. The next call comes 0.01 later, 0.05
    // after the one that played, and passes; had the refused call restarted the wait, it would
    // fail.
    EXPECT_FALSE(playsAfter(0.04f));
    EXPECT_TRUE(playsAfter(0.01f)) << "a dropped call does not move the gate";

    preferences.SetString("Vibration", "FALSE");
    EXPECT_FALSE(playsAfter(0.1f));
    // Text that is not a valid switch value counts as on.
    preferences.SetString("Vibration", "nonsense");
    EXPECT_TRUE(playsAfter(0.1f));
}

} // namespace
} // namespace Orlep
