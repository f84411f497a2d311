/*
 * Plays the collection book by scripted touches in a running store and checks what can then be
 * touched, seen or read. The fixture enters the store before the test body, so a test only has to
 * open the book or one of its dialogs. The collection manager serves as a back door: it grants
 * entries or picks the selected one, and the screens must follow. Waits of a fixed number of
 * frames let a page or dialog come to rest before the next check.
 */
#include "engine/Core/Format.h"
#include "engine/Scene/Ease.h"
#include "engine/Services/IStringTables.h"
#include "engine/Ui/ScrollView.h"
#include "engine/Ui/Scrollbar.h"
#include "game/Player/ICollectionManager.h"
#include "game/Screens/Collection/Book/CollectionPresenter.h"
#include "tests/support/StoreTest.h"

namespace Orlep {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int Kenta = 2;
constexpr int FirstToy = 101;

class CollectionBookTest : public StoreTest {
public:
    void SetUp() override { EnterStore({}); }

    ICollectionManager& collection() { return Get<ICollectionManager>(); }
    /// The drag begins with the first move, which is not counted.
    void DragLeft(int pixels) {
        // DragLeft(100) ends at 660: the move from 800 to 760 starts the drag, and 760 - 660 = 100
        // pixels count. The 60 frames let the page settle.
        Do(Engine::Format("press 800 900\n move 760 900\n move {0} 900\n release\n frames 60", 760 - pixels));
    }
};

TEST_F(CollectionBookTest, OnlyADragOfOverAHundredPixelsTurnsThePage) {
    Do("tap CollectionButton\n wait NextArrowButton");
    DragLeft(100);
    EXPECT_TRUE(CanTouch("Entry2"));
    // The refused drag left the book on its first page, so this one starts from there too, one
    // pixel longer.
    DragLeft(101);
    EXPECT_FALSE(CanTouch("Entry2"));
}

TEST_F(CollectionBookTest, APageTurnsInHalfASecondFromTheTapAndTheBarCannotDivertIt) {
    Do("tap CollectionButton\n wait NextArrowButton");
    const Engine::ScrollView& pages = *NodeNamed("CollectionView/Pages").Get<Engine::ScrollView>();
    const float width = pages.viewportSize().x;
    Press("NextArrowButton");
    Release();
    // Set in mid-turn; had the bar any say, the positions below would leave the curve.
    NodeNamed("CollectionView/PageBar").Get<Engine::Scrollbar>()->SetValue(1);
    // Thirty frames of a sixtieth of a second, the first of them the one that followed the tap.
    for (int frame = 1; frame <= 30; Frames(), ++frame)
        ASSERT_NEAR(pages.content().position().x, -width * Engine::Evaluate(Engine::Ease::OutQuart, frame / 30.F), 0.5F)
            << "frame " << frame;
    // The loop runs one more frame after its last check, so the page must also stay at rest.
    EXPECT_FLOAT_EQ(pages.content().position().x, -width);
}

TEST_F(CollectionBookTest, AnEntryOfNoTabAndAnOpeningWithoutEntriesAreRefused) {
    Do("tap CollectionButton\n wait NextArrowButton");
    CollectionView& view = *NodeNamed("CollectionView").Get<CollectionView>();
    for (const CollectionCategory category : {CollectionCategory::Empty, static_cast<CollectionCategory>(7)})
        EXPECT_THROW(view.Setup({{.masterData = {.id = 5, .category = category}}}), std::out_of_range);
    EXPECT_THAT([this] { Get<ICollectionPresenter>().Open().Forget(); },
                testing::ThrowsMessage<std::logic_error>("CollectionPresenter.Open() requires arguments."));
}

TEST_F(CollectionBookTest, ABookClosedOnItsWayToTheLastPageReopensAtTheFirst) {
    Do("tap CollectionButton\n tap LetterTab\n frames 40");
    EXPECT_FALSE(IsShown("NextArrowButton") || CanTouch("Entry201"));
    // No frames pass between the tap on the tab and the back key, so the book closes while its
    // pages still move.
    Do("tap GachaTab\n tap LetterTab\n back\n frames 30\n tap CollectionButton\n wait NextArrowButton\n frames 60");
    EXPECT_TRUE(CanTouch("Entry2"));
    EXPECT_FALSE(IsShown("PrevArrowButton"));
}

TEST_F(CollectionBookTest, AnEntryHasNoNameUntilItIsOwnedAndIsNewUntilItIsSeen) {
    Do("tap CollectionButton\n tap Entry2\n wait CollectionDetail/CloseButton");
    EXPECT_EQ(TextOf("CollectionDetail/Title"), "???");
    // Granted while the detail is open; the book is then left and opened anew before its marks are
    // read.
    collection().AddOwnedId(Kenta);
    Do("back\n frames 30\n back\n tap CollectionButton\n wait Entry2");
    EXPECT_TRUE(IsShown("CustomerTab/TabMark"));
    Do("tap Entry2\n wait CollectionDetail/CloseButton");
    EXPECT_EQ(TextOf("CollectionDetail/Title"), "Kenta");
    // One EXPECT_FALSE over an "or" demands that both marks are gone, here with the detail still
    // open.
    EXPECT_FALSE(IsShown("CustomerTab/TabMark") || IsShown("Entry2/NewMark"));
}

TEST_F(CollectionBookTest, TheLastMissingPrizeIsCelebratedOnce) {
    collection().SetAll(true);
    collection().SetSelectId(FirstToy);
    Do("open 22\n back\n frames 60");
    EXPECT_THAT(state().modals, ElementsAre(ModalIndex::CollectionComplete));
    Do("back\n frames 30\n open 22\n back\n frames 60");
    EXPECT_THAT(state().modals, IsEmpty());
}

TEST_F(CollectionBookTest, EveryEntryFitsItsDialogInEveryLanguage) {
    collection().SetAll(true);
    // With everything owned, closing a detail would otherwise bring up the celebration and disturb
    // the loop.
    collection().SetViewedComplete(true);
    for (const CollectionData& entry : collection().GetList()) {
        collection().SetSelectId(entry.masterData.id);
        Open(ModalIndex::CollectionDetail);
        for (const char* language : {"en", "ja", "ko", "zh-CN", "zh-TW"}) {
            Get<Engine::IStringTables>().SelectLocale(language);
            Audit();
        }
        Do("back\n frames 20");
    }
}

} // namespace
} // namespace Orlep
