/*
 * Plays through the title, settings and consent screens as a player would, then reads what came of
 * it. Tests hand Do a script of taps, waits, frame counts and restarts, one command per line, and
 * afterwards compare sounding tracks, stored preferences, opened addresses or open dialogs. Tests
 * that begin inside the store call EnterStore first; the others start by waiting for StartButton.
 */
#include "engine/Services/IPreferences.h"
#include "engine/Services/IStringTables.h"
#include "engine/Services/Mixer.h"
#include "framework/Common/IViewLoader.h"
#include "game/Screens/Common/IErrorModalRepository.h"
#include "game/Screens/Common/Information/Information.h"
#include "tests/support/StoreTest.h"

namespace Orlep {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

class SettingsTest : public StoreTest {
public:
    std::vector<std::string> sounding() { return Get<Mixer>().sounding(); }
};

TEST_F(SettingsTest, MusicStaysOffAfterARestart) {
    Do("wait StartButton\n frames 90\n tap SettingButton\n wait BgmToggle");
    EXPECT_FALSE(IsShown("TitleButton"));
    // Without this, the later checks that no BGM track sounds would pass even if none had ever
    // started.
    ASSERT_THAT(sounding(), Contains("BGM_Title"));
    Do("tap BgmToggle\n frames 5");
    EXPECT_THAT(sounding(), Not(Contains(StartsWith("BGM"))));
    Do("restart\n wait StartButton\n frames 90");
    EXPECT_EQ(Get<IPreferences>().GetString("BGM"), "False");
    EXPECT_THAT(sounding(), Not(Contains(StartsWith("BGM"))));
}

TEST_F(SettingsTest, TheChosenLanguageLastsAndPicksTheWebPages) {
    Do("wait StartButton\n tap LanguageButton\n tap KoreanButton\n frames 40\n restart\n wait StartButton\n tap "
       "LanguageButton\n wait KoreanButton");
    EXPECT_TRUE(IsShown("KoreanButton/EnableIcon"));
    EXPECT_FALSE(IsShown("EnglishButton/EnableIcon"));
    Do("back\n tap SettingButton\n tap TermsButton\n tap SettingView/ContactButton");
    EXPECT_THAT(device().openedUrls,
                ElementsAre(EndsWith("/tos_KO.html"), HasSubstr("?usp=pp_url&entry.language=%ED%95%9C")));
}

TEST_F(SettingsTest, TheTermsOpenTheirPagesAndATapBesideThemDecidesNothing) {
    Do("wait StartButton\n tap StartButton\n tap ConsentGeneralButton\n tap FirstServiceView/MaskButton\n tap "
       "TermsButton\n tap PolicyButton\n frames 30");
    EXPECT_THAT(state().modals, ElementsAre(ModalIndex::FirstService));
    EXPECT_THAT(device().openedUrls, ElementsAre(EndsWith("/tos_EN.html"), EndsWith("/privacypolicy_EN.html")));
}

TEST_F(SettingsTest, HelpPagesBetweenItsEndsAndReturnsToTheSettings) {
    Do("wait StartButton\n tap SettingButton\n tap HelpButton\n wait NextArrowButton");
    EXPECT_FALSE(IsShown("PrevArrowButton"));
    // Starts at 1 because the first page is on show before any tap; seven taps until the arrow
    // hides give 8.
    int pages = 1;
    for (; IsShown("NextArrowButton"); ++pages) Do("tap NextArrowButton\n frames 30");
    EXPECT_EQ(pages, 8);
    Do("back\n frames 30");
    EXPECT_THAT(state().modals, ElementsAre(ModalIndex::Setting));
}

TEST_F(SettingsTest, TheBackKeyReachesTheTitleAlsoWithAFullDiskAndNoMusic) {
    EnterStore({});
    // The disk fills up only after the settings are closed, so it is the way from the store to the
    // title that meets the fault.
    Do("tap SettingButton\n tap BgmToggle\n back\n frames 30\n fault disk-full\n back\n tap QuitButton\n wait "
       "StartButton");
    EXPECT_EQ(state().scene, "Title");
}

TEST_F(SettingsTest, TheDebugMenusAreOnlyForDevelopers) {
    EnterStore({});
    Do("tap SettingButton\n wait TitleButton");
    EXPECT_FALSE(IsShown("DebugButton"));
    options().developer = true;
    // The restart has to follow the change of the option, and the closing wait takes the place of
    // an expectation.
    Do("restart\n tap SettingButton\n wait DebugButton");
}

TEST_F(SettingsTest, TheErrorAndInformationDialogsShowTheirTexts) {
    EnterStore({});
    // Set before the dialog opens; finding "network" in it shows that the key was turned into its
    // text.
    Get<IErrorModalRepository>().Set({"STR_OFFLINE_DESC"});
    Open(ModalIndex::Error);
    EXPECT_THAT(TextOf("Info"), HasSubstr("network"));

    // Declared before the Information that is given it, so it is destroyed after it.
    InformationPresenter presenter(Get<FrameLoop>(), Get<IViewLoader>());
    Information information(Get<ScreenContext>(), presenter);
    information.Begin().Forget();
    Do("frames 30\n audit\n tap InfoModalView/CloseButton\n frames 30");
    EXPECT_THAT(state().modals, IsEmpty());
}

} // namespace
} // namespace Orlep
