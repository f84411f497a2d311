/*
 * Feeds JSON string files from memory to string tables and checks which language a lookup answers
 * in, what a listener sees on a change, and how missing or malformed entries are reported. The
 * tables come from Start, which hands them the fixture's preferences, so a chosen language
 * outlives the object it was chosen on.
 */
#include "engine/Services/StringTables.h"

#include "engine/Services/MemoryPreferences.h"
#include "platform/Headless/MemoryAssets.h"
#include "tests/support/TestLoop.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

struct StringTablesTest : testing::Test {
    StringTablesTest() {
        assets.Add("strings/UI/Common.json", R"({"YES": {"en": "Yes", "ja": "はい", "zh-TW": "是"}})");
        assets.Add("strings/UI/Shop.json", R"({"BUY": {"en": "Buy"}})");
    }

    StringTables Start(std::string_view deviceLanguage = "en") { return {assets, preferences, log, deviceLanguage}; }

    Platform::MemoryAssets assets;
    MemoryPreferences preferences;
    TestLog log;
};

TEST_F(StringTablesTest, ListenersSeeTheNewLanguageAndGapsFallBackOnEnglish) {
    StringTables strings = Start();
    EXPECT_EQ(strings.Get("UI", "YES"), "Yes");
    std::vector<std::string> seen;
    const Subscription watch = strings.onLocaleChanged().Subscribe([&] { seen.push_back(strings.Get("UI", "YES")); });

    // YES has no zh-Hant or fr entry: the first finds zh-TW, the second falls back on en. The
    // listener looks the string up itself, so the new locale must be in force before it is called.
    // Choosing ja twice notifies twice.
    for (const char* locale : {"zh-Hant", "fr", "ja", "ja"}) strings.SelectLocale(locale);

    EXPECT_THAT(seen, ElementsAre("是", "Yes", "はい", "はい"));
    EXPECT_EQ(strings.Get("UI", "BUY"), "Buy");
}

TEST_F(StringTablesTest, StartsInTheChosenLanguageElseInTheDevices) {
    EXPECT_EQ(Start("ja").locale(), "ja");
    EXPECT_EQ(Start("fr").locale(), "en");
    Start("ja").SelectLocale("ko");
    // The stored ko goes before the device's ja, even though no string here has a ko text.
    EXPECT_EQ(Start("ja").locale(), "ko");
}

TEST_F(StringTablesTest, NamesWhatIsMissingOrBroken) {
    assets.Add("strings/Story/Bad.json", R"({"LINE": "no languages"})");
    // Starting succeeds despite the malformed file; the error comes when its table is asked for.
    StringTables strings = Start();

    EXPECT_EQ(strings.Get("UI", "NOPE"), "NOPE");
    EXPECT_THAT(log.TakeErrors(), ElementsAre(AllOf(HasSubstr("NOPE"), HasSubstr("UI"))));
    EXPECT_FALSE(strings.Contains("U", "YES"));
    EXPECT_THAT([&] { strings.Table("CP9"); }, ThrowsMessage<AssetError>(HasSubstr("CP9")));
    EXPECT_THAT([&] { strings.Table("Story"); }, ThrowsMessage<AssetError>(HasSubstr("strings/Story/Bad.json")));
}

} // namespace
} // namespace Engine
