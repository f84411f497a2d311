#include "engine/Core/Format.h"
#include "engine/Core/Json.h"
#include "engine/Services/IAnalyticsService.h"
#include "engine/Services/IAttributionService.h"
#include "engine/Services/IConsentService.h"
#include "engine/Services/INotificationService.h"
#include "engine/Services/IRemoteConfigService.h"
#include "platform/Headless/FaultyBackend.h"
#include "platform/Local/LocalDevice.h"
#include "platform/Local/Network.h"
#include "tests/support/StandInRig.h"

#include <gmock/gmock.h>

namespace Platform {
namespace {

using namespace Engine;
using namespace testing;

struct StandInsTest : Test, StandInRig {
    std::vector<Json> JournalOf(const std::string& file) {
        // The pieces made by Split are views into this string, so it has to outlive the loop.
        const std::string text = files.Read("/data/" + file);
        std::vector<Json> entries;
        // Trim removes the newline after the last entry, which would otherwise leave an empty
        // piece that is not valid JSON.
        for (const std::string_view line : Split(Trim(text), '\n')) entries.push_back(Json::Parse(line));
        return entries;
    }

    /// What the ad reports, in order.
    std::string Show(IFullScreenAd& ad) {
        std::string events;
        // The callbacks write to the local string above, so the listener that holds them is local
        // as well and is destroyed before it.
        Owner listener(loop);
        listener.Listen(ad.onOpened(), [&] { events += "opened "; });
        listener.Listen(ad.onReward(), [&](bool earned) { events += earned ? "earned " : "skipped "; });
        listener.Listen(ad.onClosed(), [&] { events += "closed"; });
        listener.Listen(ad.onOpenFailed(), [&] { events += "failed"; });
        ad.Show();
        Frames(5);
        return events;
    }
};

TEST_F(StandInsTest, RemoteValuesApplyOnlyOnceFetchedAndActivated) {
    auto& remote = scope.Get<IRemoteConfigService>();
    Await(remote.SetDefaults({{"RATE", 100}, {"VERSION", "0.1.0"}}));
    // A file that cannot be read as an object is blamed as a whole; a value of the wrong kind is
    // blamed by its key too.
    const std::pair<const char*, const char*> brokenFiles[] = {
        {"{broken", "config/remote.json: "},
        {"[1, 2]", "config/remote.json: "},
        {R"({"RATE": 1.5})", "config/remote.json: \"RATE\": "},
        {R"({"RATE": true})", "config/remote.json: \"RATE\": "},
    };
    for (const auto& [broken, blamed] : brokenFiles) {
        assets.Add("config/remote.json", broken);
        EXPECT_THROW(Await(remote.Fetch()), ServiceError);
        // Exactly one error in each round also shows that TakeErrors() clears what it returns.
        EXPECT_THAT(log.TakeErrors(), ElementsAre(StartsWith(blamed))) << broken;
    }
    // Five billion does not fit into 32 bits, whose signed maximum is 2,147,483,647, so the value
    // must stay 64 bits wide all the way.
    assets.Add("config/remote.json", R"({"RATE": 5000000000})");
    device.online = false;
    EXPECT_THROW(Await(remote.Fetch()), ServiceError);
    EXPECT_FALSE(remote.lastFetchSucceeded());

    device.online = true;
    Await(remote.Fetch());
    // The new value has been fetched but not activated, so the default still answers.
    EXPECT_EQ(remote.GetLong("RATE"), 100);
    Await(remote.Activate());
    EXPECT_EQ(remote.GetLong("RATE"), 5'000'000'000);
    // A key that the file leaves out keeps its default, and one that neither knows reads as 0.
    EXPECT_EQ(remote.GetString("VERSION"), "0.1.0");
    EXPECT_EQ(remote.GetLong("UNKNOWN"), 0);
}

TEST_F(StandInsTest, EventsAndRemindersAreJournalledButNotTheServiceKey) {
    // The newline in the value must be written escaped: a raw one would split the entry in two for
    // JournalOf().
    scope.Get<IAnalyticsService>().LogEvent("level_end", {{"result", "win\n"}, {"moves", 3}});
    scope.Get<IAttributionService>().Connect("SECRET");
    auto& reminders = scope.Get<INotificationService>();
    reminders.Schedule(300001, "Orlep", {.text = "Come back", .fireTime = clock.Now() + std::chrono::hours(8)});
    reminders.CancelScheduled(300001);

    EXPECT_EQ(JournalOf("analytics.jsonl").at(0)["parameters"].Dump(), R"({"result":"win\n","moves":3})");
    EXPECT_THAT(files.Read("/data/analytics.jsonl"), Not(HasSubstr("SECRET")));
    // The rig's clock stands at 12:00, and eight hours later is 20:00.
    EXPECT_EQ(JournalOf("reminders.jsonl").at(0)["fireTime"].asString(), "2026-06-15T20:00:00");
    // Cancelling adds a second entry and leaves the first in place, since the journal records
    // actions and not the current schedule.
    EXPECT_EQ(JournalOf("reminders.jsonl").at(1)["action"].asString(), "cancel");
}

TEST_F(StandInsTest, ConsentIsAskedForOnce) {
    auto& consent = scope.Get<IConsentService>();
    faults.Set(Fault::ConsentUpdate, 1);
    EXPECT_THROW(Await(consent.Update({})), ServiceError);
    // A failed update leaves the status untouched, and the same call succeeds below because the
    // fault is spent.
    EXPECT_EQ(consent.status(), ConsentStatus::Unknown);

    Await(consent.Update({}));
    EXPECT_EQ(consent.status(), ConsentStatus::Required);
    EXPECT_FALSE(consent.canRequestAds());
    Await(consent.ShowFormIfRequired());
    EXPECT_TRUE(consent.canRequestAds());
    // With consent given there is no form to wait for, so the task is finished on return, without
    // Await.
    EXPECT_TRUE(consent.ShowFormIfRequired().isDone());
}

TEST_F(StandInsTest, AnAdShowsOnceAndReportsItsRewardBeforeItCloses) {
    const auto load = [&](FullScreenAdKind kind) { return Await(scope.Get<IAdNetwork>().Load(kind, "unit")); };
    const auto video = load(FullScreenAdKind::Rewarded);
    EXPECT_EQ(Show(*video), "opened earned closed");
    EXPECT_FALSE(video->CanShow());
    // An ad is used up by one showing: a further attempt reports a failure and neither opens nor
    // closes.
    EXPECT_EQ(Show(*video), "failed");

    display.SetWatchesClips(false);
    // Set before the rewarded ad is shown, to prove that this one leaves the fault alone. The
    // first interstitial then meets it, and the second shows normally.
    faults.Set(Fault::InterstitialShow, 1);
    EXPECT_EQ(Show(*load(FullScreenAdKind::Rewarded)), "opened skipped closed");
    EXPECT_EQ(Show(*load(FullScreenAdKind::Interstitial)), "failed");
    EXPECT_EQ(Show(*load(FullScreenAdKind::Interstitial)), "opened closed");
    device.online = false;
    EXPECT_THROW(load(FullScreenAdKind::Interstitial), ServiceError);
}

TEST_F(StandInsTest, ABannerIsSeenWhileLoadedAndNotHidden) {
    // Returns while the banner is still loading, so that callers can hide or drop it before the
    // load ends.
    const auto create = [&] {
        auto banner = scope.Get<IAdNetwork>().CreateBanner("", BannerSize::AdaptiveAnchored, BannerPosition::Bottom);
        banner->Load();
        return banner;
    };
    auto banner = create();
    banner->Hide();
    Frames(2);
    // The load that ended in these frames must not undo the earlier Hide().
    EXPECT_FALSE(display.IsBannerVisible(BannerPosition::Bottom));
    banner->Show();
    // No frames pass here: a loaded banner appears at once.
    EXPECT_TRUE(display.IsBannerVisible(BannerPosition::Bottom));

    device.online = false;
    create().reset(); // Dropped while it loads: no error, and the other stays.
    Frames(2);
    EXPECT_TRUE(display.IsBannerVisible(BannerPosition::Bottom));
    banner.reset();
    EXPECT_FALSE(display.IsBannerVisible(BannerPosition::Bottom));
}

// Answers each function call with the number of calls so far, so a reply tells how many have
// really arrived. The other requests are ignored and their callbacks never run.
struct CountingBackend : IBackend {
    void Login(BackendLoginRequest, BackendCallback<BackendLogin>) override {}
    void UpdateUserData(BackendData, UserDataPermission, BackendCallback<UserDataWritten>) override {}
    void GetTitleData(BackendCallback<BackendData>) override {}
    void ExecuteFunction(std::string, std::optional<std::string>, BackendCallback<std::string> done) override {
        done(std::to_string(++calls));
    }
    int calls = 0;
};

TEST_F(StandInsTest, OnlyALostReplyFailsAfterTheBackEndHasActed) {
    CountingBackend real;
    FaultyBackend backend(real, scope.Get<Network>());
    const auto call = [&] {
        const TaskSource<std::string> answer;
        // The source is captured by copy; the copies share one task, so the result set in the
        // callback reaches the Await below. Index 0 of the reply is success, and anything else
        // becomes "error".
        backend.ExecuteFunction("Count", {}, [answer](BackendReply<std::string> reply) {
            answer.SetResult(reply.index() == 0 ? std::get<std::string>(reply) : "error");
        });
        return Await(answer.task());
    };

    device.online = false;
    EXPECT_EQ(call(), "error");
    device.online = true;
    // Both faults are armed, but they strike one after the other. The first call fails before the
    // back end is reached, so the count stays 0. The second is carried out as number 1 and only
    // its reply is lost.
    faults.Set(Fault::BackendFail, 1);
    faults.Set(Fault::LostReply, 1);
    EXPECT_EQ(call(), "error");
    EXPECT_EQ(real.calls, 0);
    EXPECT_EQ(call(), "error");
    faults.Set(Fault::Slow, 30);
    // The "2" confirms that the call with the lost reply was counted.
    EXPECT_EQ(call(), "2");
    // The delay passes on the loop's own clock, which has to have moved on by at least 30.
    EXPECT_GE(loop.time(), 30);
}

TEST_F(StandInsTest, TheDeviceSpeaksTheSystemsLanguageAndOpensOnlyWebAddresses) {
    // The encoding after the dot and the modifier after the @ are dropped. For Chinese the region
    // decides the script: Hong Kong maps to zh-TW and Singapore to zh-CN. The C locale names no
    // language and becomes English.
    for (const auto& [locale, language] : {std::pair{"ja_JP.UTF-8", "ja"},
                                           {"zh_HK", "zh-TW"},
                                           {"zh_SG.UTF-8", "zh-CN"},
                                           {"C.UTF-8", "en"},
                                           {"de@euro", "de"}}) {
        EXPECT_EQ(LanguageOfLocale(locale), language);
    }
    LocalDevice desktop("id", /*online=*/true, log);
    desktop.OpenUrl("file:///etc/passwd");
    desktop.OpenUrl("--help");
    // Each refused address leaves one error in the log.
    EXPECT_THAT(log.TakeErrors(), SizeIs(2));
}

} // namespace
} // namespace Platform
