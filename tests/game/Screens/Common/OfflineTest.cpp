#include "tests/support/GameTest.h"

namespace Orlep {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A notice, as docs/architecture.md tells how to add one, but that its rules leave open to the back key. Its layout is
// assets/layouts/Dialogs/OfflineView.xml, its words are the STR_OFFLINE_ keys of assets/strings/UI/Common.json, and the
// journeys check those words in every language.
using OfflineTest = GameTest;

TEST_F(OfflineTest, SaysWhatIsWrongAndClosesOnlyWhenThePlayerTapsIt) {
    Open(ModalIndex::Offline);
    EXPECT_EQ(TextOf("OfflineView/Message"), "This needs a network connection.\nPlease check yours and try again.");
    Back();
    Do("frames 40");
    EXPECT_THAT(state().modals, ElementsAre(ModalIndex::Offline));

    for (const char* way : {"CloseButton", "MaskButton"}) {
        Tap(way);
        Do("frames 40");
        EXPECT_THAT(state().modals, IsEmpty()) << way;
        Open(ModalIndex::Offline);
    }
}

} // namespace
} // namespace Orlep
