/*
 * Checks the services that a scene initialises at its start: remote config, push messages, and the
 * fonts and texts of a language. The hosted ones run over a simulated network that can be offline
 * or made to fail, and their Init is called repeatedly, as successive scenes would. Start drives
 * such a task by frames. The language test needs no frames, because its fonts load within the
 * call.
 */
#include "engine/Services/Application.h"
#include "engine/Services/EvenFonts.h"
#include "engine/Services/FolderAssets.h"
#include "engine/Services/MemoryFileSystem.h"
#include "engine/Services/MemoryPreferences.h"
#include "engine/Services/StringTables.h"
#include "framework/Common/EngineLogger.h"
#include "game/Services/FontManager.h"
#include "game/Services/LocalizeController.h"
#include "game/Services/PushMessaging.h"
#include "game/Services/RemoteConfig.h"
#include "platform/Headless/FakeDevice.h"
#include "platform/Headless/MemoryAssets.h"
#include "platform/Headless/VirtualClock.h"
#include "platform/Local/Journal.h"
#include "platform/Local/LocalNotifications.h"
#include "platform/Local/LocalPush.h"
#include "platform/Local/LocalRemoteConfig.h"
#include "tests/support/TestLoop.h"

#include <gmock/gmock.h>
#include <set>

namespace Orlep {

namespace {

using Platform::Fault;
using testing::ElementsAre;

struct HostedServicesTest : testing::Test, Engine::TestLoop {
    HostedServicesTest() {
        // The second number is 2 to the power of 32, plus 2, which does not fit into an int.
        served.Add("config/remote.json", R"({"REVIEW_PUZZLE_COUNT": 7, "SHOP_STATUS": 4294967298})");
    }

    void Start(const Engine::Task<>& init) {
        // Ten frames at most, so a task that never finishes cannot hang the test.
        for (int frame = 0; frame < 10 && !init.isDone(); ++frame) Frames();
        init.result();
    }
    Engine::Subscription NewReader() {
        // Appends one entry per call, so the length of readings shows how often readers were told,
        // not just what they saw. The caller must keep the returned subscription for as long as it
        // wants to listen.
        return config.WhenReady([this] { readings.push_back(config.GetInt("REVIEW_PUZZLE_COUNT")); });
    }

    Corvane::EngineLogger logger{log};
    Platform::VirtualClock clock;
    Platform::FakeDevice device;
    Platform::Faults faults;
    Platform::Network network{loop, device, faults};
    Platform::MemoryAssets served;
    Platform::LocalRemoteConfig service{network, served, clock, log};
    Engine::FolderAssets shipped{"."};
    // Declared after everything it is built from, since members are initialised in this order.
    RemoteConfig config{{loop, shipped, service, logger}};
    std::vector<int> readings;
};

TEST_F(HostedServicesTest, EarlyAndLateReadersEachGetTheRemoteValuesOnce) {
    const auto early = NewReader();
    Start(config.Init());
    Frames(3);
    EXPECT_THAT(readings, ElementsAre(7));

    const auto late = NewReader();
    // A repeated Init is done without a frame and does not call the early reader again: the second
    // 7 belongs to the late reader.
    EXPECT_TRUE(config.Init().isDone());
    EXPECT_THAT(readings, ElementsAre(7, 7));
    // Only the low 32 bits are kept: 4294967298 becomes 2.
    EXPECT_EQ(config.GetInt("SHOP_STATUS"), 2);
    // Not among the served values, so it comes from the shipped defaults.
    EXPECT_EQ(config.GetString("LATEST_APP_VERSION"), "0.1.0");
}

TEST_F(HostedServicesTest, AfterAFailedFetchTheNextSceneReleasesTheDefaults) {
    device.online = false;
    const auto reader = NewReader();
    Start(config.Init());
    Frames(3);
    EXPECT_TRUE(readings.empty());

    // The device is still offline. The first Init held the reader back in case values arrived; the
    // second gives up waiting and hands out the shipped 30.
    Start(config.Init());
    EXPECT_THAT(readings, ElementsAre(30));
}

TEST_F(HostedServicesTest, AnUnavailableServiceLeavesTheDefaultsAndIsTriedAgain) {
    faults.Set(Fault::RemoteConfigStart, 1);
    Start(config.Init());
    // Defaults can be read even though the service failed to start, but a key found nowhere
    // throws.
    EXPECT_EQ(config.GetInt("REVIEW_PUZZLE_COUNT"), 30);
    EXPECT_THROW(config.GetInt("UNKNOWN"), std::invalid_argument);

    Start(config.Init());
    Frames(3);
    EXPECT_EQ(config.GetInt("REVIEW_PUZZLE_COUNT"), 7);
}

TEST_F(HostedServicesTest, PushStartsOnceAndKeepsItsTokenOutOfTheLog) {
    Engine::MemoryFileSystem files;
    const Engine::Application application;
    Platform::Journal journal(files, application, clock, log);
    Platform::LocalNotifications notifications(journal);
    Platform::LocalPush pushService(network);
    PushMessaging push({loop, pushService, notifications, logger});

    // Fails the first start only. Permission is not requested then, which leaves the second Init
    // to do it; the third must change nothing.
    faults.Set(Fault::PushStart, 1);
    Start(push.Init());
    EXPECT_EQ(notifications.permission(), Engine::NotificationPermission::NotRequested);
    Start(push.Init());
    Start(push.Init());
    EXPECT_EQ(notifications.permission(), Engine::NotificationPermission::Allowed);

    // Drops the lines of the start, so that the two left are the token's, without its text, and
    // the message's.
    log.lines.clear();
    pushService.DeliverToken("secret");
    pushService.DeliverMessage({"Tobeli"});
    EXPECT_THAT(log.lines,
                ElementsAre(testing::Not(testing::HasSubstr("secret")), "Received a new message from: Tobeli"));
}

struct CountedFonts : Engine::EvenFonts {
    // A multiset, because a font loaded twice must be released twice. Extracting removes a single
    // entry and yields an empty handle when there is none, so releasing a font that is not loaded
    // fails the test.
    std::multiset<std::string> loaded;

    void Load(const std::string& address) override { loaded.insert(address); }
    void Release(const std::string& address) override { EXPECT_TRUE(loaded.extract(address)) << address; }
};

TEST(Languages, ChangeTheFontsAndTheTextsTogether) {
    Engine::TestLoop test;
    const Engine::FolderAssets assets("assets");
    Engine::MemoryPreferences preferences;
    Engine::StringTables tables(assets, preferences, test.log);
    LocalizeController localize(tables);
    CountedFonts fonts;
    FontManager manager(test.loop, fonts, tables);

    manager.InitFont().result();
    EXPECT_THAT(fonts.fallbacks(), ElementsAre("OrlepFont_Dynamic"));
    // The language code and the font name differ here: zh-Hant uses the zh-TW font.
    manager.ChangeLanguage("zh-Hant").result();
    EXPECT_EQ(fonts.fallbacks().at(0), "OrlepFont_zh-TW");

    manager.ChangeLanguage("ko").result();
    EXPECT_THAT(fonts.fallbacks(), ElementsAre("OrlepFont_ko", "OrlepFont_Dynamic_ko", "OrlepFont_Dynamic"));
    // Counts the loads not yet released, one more than the fallbacks listed.
    EXPECT_EQ(fonts.loaded.size(), 4U);
    EXPECT_EQ(localize.GetEntry("UI", "APP_NAME"), "오를렙");
    EXPECT_EQ(localize.GetEntry("No such table", ""), "");

    manager.FontDispose();
    // The second call must release nothing, or CountedFonts would report it.
    manager.FontDispose();
    EXPECT_TRUE(fonts.loaded.empty());
}

} // namespace

} // namespace Orlep
