#include "framework/Common/IModalStateChanger.h"
#include "framework/UI/ModalMaskController.h"
#include "game/Save/IConfirmRepository.h"
#include "tests/support/GameTest.h"

namespace Orlep {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class CommonDialogsTest : public GameTest {
public:
    std::vector<std::string> answers;

    void SetUp() override { Do("frames 60"); }

    void Ask() {
        Get<IConfirmRepository>().Set(
            "Title", "Text", [this] { answers.push_back("yes"); }, [this] { answers.push_back("no"); });
        Get<Corvane::IModalStateChanger>().Push(ModalIndex::Confirm);
        Do("wait YesButton");
    }
    int dimmedDialogs() { return Get<Corvane::ModalMaskController>().modalCounter(); }
};

TEST_F(CommonDialogsTest, EveryWayOutOfTheConfirmDialogIsOneAnswer) {
    for (const char* way : {"tap YesButton", "tap CloseButton", "tap 20 20", "back"}) {
        Ask();
        Do(way);
        Do("frames 40");
        EXPECT_THAT(state().modals, IsEmpty()) << way;
    }
    EXPECT_THAT(answers, ElementsAre("yes", "no", "no", "no"));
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

} // namespace
} // namespace Orlep
