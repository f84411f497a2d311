#include "engine/Services/ISceneLoader.h"
#include "engine/Services/Mixer.h"
#include "framework/Common/IModalStateChanger.h"
#include "framework/UI/ModalMaskController.h"
#include "game/Save/IConfirmRepository.h"
#include "game/Screens/Common/Offline/OfflineModal.h"
#include "tests/support/GameTest.h"

namespace Orlep {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

class CommonDialogsTest : public GameTest {
public:
    std::vector<std::string> answers;

    void SetUp() override { Do("frames 60"); }

    void Ask(ConfirmInfo::Type type = ConfirmInfo::Type::YesNo) {
        Get<IConfirmRepository>().SetInfo(
            {type, "Title", "Text", [this] { answers.push_back("yes"); }, [this] { answers.push_back("no"); }});
        Get<Corvane::IModalStateChanger>().Push(ModalIndex::Confirm);
        Do("wait YesButton");
    }
    int dimmedDialogs() { return Get<Corvane::ModalMaskController>().modalCounter(); }
};

// The kind is only recorded for the caller: a notice that carries both actions is asked as a question. Yes clicks, and
// every other way out sounds as a cancel; a frame after the answer, while the sound is still heard.
TEST_F(CommonDialogsTest, EveryWayOutOfTheConfirmDialogIsOneAnswerWhateverItsKind) {
    for (const ConfirmInfo::Type type : {ConfirmInfo::Type::Ok, ConfirmInfo::Type::YesNo}) {
        answers.clear();
        for (const std::string way : {"press ConfirmModalView/YesButton", "press ConfirmModalView/NoButton",
                                      "press ConfirmModalView/CloseButton", "press 20 20", "back"}) {
            Ask(type);
            Do(way.starts_with("press") ? way + "\nrelease\nframes 1" : way + "\nframes 1");
            const bool isYes = way.ends_with("YesButton");
            EXPECT_THAT(Get<Mixer>().sounding(), Contains(isYes ? "SE_Click" : "SE_Cancel")) << way;
            EXPECT_THAT(Get<Mixer>().sounding(), Not(Contains(isYes ? "SE_Cancel" : "SE_Click"))) << way;
            Do("frames 40");
            EXPECT_THAT(state().modals, IsEmpty()) << way;
        }
        EXPECT_THAT(answers, ElementsAre("yes", "no", "no", "no", "no")) << static_cast<int>(type);
    }
}

TEST_F(CommonDialogsTest, OfTwoQuestionsAskedInOneFrameTheSecondIsShownAndAnswered) {
    for (const char* asker : {"first", "second"}) {
        Get<IConfirmRepository>().Set(asker, "Text", [this, asker] { answers.emplace_back(asker); });
        Get<Corvane::IModalStateChanger>().Push(ModalIndex::Confirm);
    }
    Do("wait YesButton");
    EXPECT_EQ(TextOf("ConfirmModalView/Title"), "second");
    Do("tap YesButton\n frames 40");
    EXPECT_THAT(answers, ElementsAre("second"));
    EXPECT_THAT(state().modals, IsEmpty());
}

TEST_F(CommonDialogsTest, StackedDialogsShareOneMaskAndTheBackKeyClosesOnlyTheFrontOne) {
    Do("open 10\n wait CloseButton");
    Ask();
    EXPECT_EQ(dimmedDialogs(), 2);
    Do("back\n frames 40\n back\n frames 40");
    EXPECT_THAT(state().modals, ElementsAre(ModalIndex::Offline));
    Do("tap CloseButton\n frames 40");
    EXPECT_EQ(dimmedDialogs(), 0);
}

/// Fails when another dialog's view is already on the screen.
struct BrokenDialog : Engine::Owner, Corvane::IModal {
    static constexpr int Index = 99;
    using Owner::Owner;

    Corvane::ScreenIndex selfIndex() const override { return Index; }
    Engine::Task<> Begin() override {
        co_await shown->Begin();
        throw std::runtime_error("broken");
    }
    void Tick(float) override {}
    Engine::Task<> Close() override { return {}; }
    Engine::Task<> Withdraw() override { return shown->Withdraw(); }

    Corvane::IModal* shown = nullptr;
};

TEST_F(GameTest, NeitherAFailedDialogNorOneThatASceneEndsUnderLeavesTheMaskUp) {
    options().amendServices = [](Engine::Container& root) {
        root.AddFactory<BrokenDialog, Corvane::IModal>(
            [](Engine::Container& scope) { return std::make_unique<BrokenDialog>(scope.Get<Engine::FrameLoop>()); });
    };
    const char* const openAndClose = "tap SettingButton\n tap CloseButton\n wait StartButton";
    Wait("StartButton");
    Get<BrokenDialog>().shown = &Get<OfflineModal>();
    Get<Corvane::IModalStateChanger>().Push(BrokenDialog::Index);
    PassSeconds(2);
    EXPECT_THAT(log().TakeErrors(), ElementsAre("broken"));
    Do(openAndClose);

    Open(ModalIndex::Offline);
    Get<Engine::ISceneLoader>().Load("Title").Forget();
    Wait("StartButton");
    Do(openAndClose);
}

TEST_F(CommonDialogsTest, TheConfirmDialogNeverShowsAnotherQuestionThanTheOneItAnswers) {
    // Once with the dialog made afresh, once with the one kept from before, whose old text must not show for a frame.
    for (const std::vector<std::string>& askers : {std::vector<std::string>{"first", "second"}, {"third"}}) {
        for (const std::string& asker : askers) {
            Get<IConfirmRepository>().Set(asker, "Text", [] {});
            Get<Corvane::IModalStateChanger>().Push(ModalIndex::Confirm);
        }
        int shownFrames = 0;
        for (int frame = 0; frame < 30; ++frame) {
            Do("frames 1");
            if (!IsShown("ConfirmModalView/Title")) continue;
            ++shownFrames;
            EXPECT_EQ(TextOf("ConfirmModalView/Title"), askers.back()) << "frame " << frame;
        }
        EXPECT_GT(shownFrames, 20);
        Do("tap YesButton\n frames 40");
    }
}

TEST_F(CommonDialogsTest, AViewSaysDisposeAsItGoes) {
    const auto disposals = [this] {
        return std::ranges::count_if(log().lines(), [](const std::string& line) { return line.ends_with("Dispose"); });
    };
    Wait("StartButton");
    // The confirm dialog makes a new view at every opening, and lets it go at every close.
    Ask();
    Do("tap YesButton\n frames 40");
    EXPECT_EQ(disposals(), 1);

    // The settings and the language dialog keep theirs for the next opening, as the title keeps its splash.
    Do("tap SettingButton\n tap CloseButton\n frames 40\n tap LanguageButton\n tap CloseButton\n frames 40");
    EXPECT_EQ(disposals(), 1);
    Get<Engine::ISceneLoader>().Load("Title").Forget();
    Wait("SplashButton");
    EXPECT_EQ(disposals(), 4);
}

} // namespace
} // namespace Orlep
