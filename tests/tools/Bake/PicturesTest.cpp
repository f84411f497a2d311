/*
 * Bakes small art sources in a temporary folder and checks the pages, the sprite index and the
 * complaints, then tests the packer alone. A test writes files with Source, calls RunBake as often
 * as it needs and reads the outcome from the baked folder. The cache lasts through a test, so a
 * second bake shows what is redrawn, kept or removed. The packer tests need no files: they hand
 * over sprites with nothing but names and sizes.
 */
#include "tools/Bake/Bitmap.h"
#include "tools/Bake/Packer.h"
#include "tools/Bake/Steps.h"

#include <gmock/gmock.h>
#include <unistd.h>

namespace Bake {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

class BakePicturesTest : public testing::Test {
protected:
    // The folder's name is the same for each test of one process, so what is left here would leak
    // into the next.
    void TearDown() override { remove_all(m_Folder); }

    void Source(const Path& name, const std::string& body) {
        WriteFile(m_Folder / "assets/art" / name, "<svg size='20'>\n" + body + "</svg>");
    }

    void RunBake() {
        // New for each run, unlike the cache, so a second bake can know of the first only through
        // the cache and the files in the folder.
        Output output(m_Folder / "baked");
        BakePictures({m_Folder, m_Cache, output});
        CopyData({m_Folder, m_Cache, output});
    }

    /// Red, green, blue and alpha of a pixel of the first sprite on a page.
    std::array<int, 4> Pixel(const std::string& page, int x, int y) const {
        // Skips the margin that surrounds the picture, so that 0, 0 is the sprite's own corner.
        const auto pixel = Bitmap::Load(m_Folder / "baked/atlases" / page).At(x + Page::Margin, y + Page::Margin);
        return {pixel.red, pixel.green, pixel.blue, pixel.alpha};
    }

    // Must stay above the cache, which is built from it. The process number keeps test programs
    // that run side by side apart.
    const Path m_Folder = testing::TempDir() + "orlep-bake-" + std::to_string(getpid());
    const Cache m_Cache{m_Folder / "cache"};
};

TEST_F(BakePicturesTest, DrawsTemplatesFromTheKitAndClipsToShapes) {
    Source("_kit/kit.svg", R"(<let red="#f00"/>
        <template name="tile" c="#0f0"><rect box="-5 -5 10 10" fill="c"><slot/></rect></template>)");
    // The tile covers pixels 5 to 15. The slot's bar covers 12 to 20, and its mirror image 0 to 8,
    // so pixel 10 shows the tile, 6 the mirrored bar, and 15 lies just outside the clip. The
    // tile's own c is red, while the bar's fill still means the sprite's blue.
    Source("Tiles/tiles.svg", R"(<sprite name="Tile" border="3 4" pivot="0 1">
        <let c="#00f"/><tile c="red"><rect box="2 -10 8 20" mirror="0" fill="c"/></tile></sprite>)");
    RunBake();

    EXPECT_EQ(Pixel("Tiles-1.png", 10, 10), (std::array{255, 0, 0, 255}));
    EXPECT_EQ(Pixel("Tiles-1.png", 6, 10), (std::array{0, 0, 255, 255})) << "the slot sees its caller's values";
    EXPECT_EQ(Pixel("Tiles-1.png", 15, 10), (std::array{0, 0, 255, 0})) << "clipped, but with its neighbour's colour";
    // Two border values serve for four sides: "3 4" becomes 3, 4, 3, 4.
    EXPECT_EQ(ReadFile(m_Folder / "baked/sprites.json"),
              R"({"Tile":{"atlas":"Tiles","border":[3.0,4.0,3.0,4.0],"page":"atlases/Tiles-1.png",)"
              R"("pivot":[0.0,1.0],"rect":[2,2,20,20],"size":[20.0,20.0]}})");
}

TEST_F(BakePicturesTest, FollowsEditsAndRemovalsAndLeavesTheRestAlone) {
    Source("_kit/kit.svg", R"(<let c="#f00"/>)");
    Source("Edited/a.svg", R"(<sprite name="A"><circle r="9" fill="c"/></sprite>)");
    Source("Kept/b.svg", R"(<sprite name="B"><circle r="9"/></sprite>)");
    Source("Removed/c.svg", R"(<sprite name="C"><circle r="8"/></sprite>)");
    WriteFile(m_Folder / "assets/layouts/Old.xml", "<View/>");
    RunBake();
    ASSERT_TRUE(exists(m_Folder / "baked/layouts/Old.xml"));
    const auto keptTime = last_write_time(m_Folder / "baked/atlases/Kept-1.png");

    // The kit is shared by all the sources, but only Edited uses c. Kept must therefore not be
    // written again, which its unchanged file time shows.
    Source("_kit/kit.svg", R"(<let c="#0f0"/>)");
    remove_all(m_Folder / "assets/art/Removed");
    remove_all(m_Folder / "assets/layouts");
    RunBake();

    EXPECT_EQ(Pixel("Edited-1.png", 10, 10), (std::array{0, 255, 0, 255}));
    EXPECT_TRUE(last_write_time(m_Folder / "baked/atlases/Kept-1.png") == keptTime);
    EXPECT_FALSE(exists(m_Folder / "baked/atlases/Removed-1.png"));
    EXPECT_FALSE(exists(m_Folder / "baked/layouts/Old.xml"));
}

TEST_F(BakePicturesTest, NamesTheFileAndLineOfAFault) {
    // The loop's sprites named A clash because the name lacks the counter; the case with "A{i}"
    // has distinct names and fails on their number instead.
    const std::pair<const char*, const char*> cases[] = {
        {R"(<sprite name="A"><g></sprite>)", "mismatch"},
        {R"(<sprite name="A"/>)", "A is blank"},
        {R"(<sprite name="A"><circel r="4"/></sprite>)", "circel"},
        {R"(<sprite name="A"><circle r="4" fill="rde"/></sprite>)", "rde"},
        {R"(<sprite name="A"><circle r="4" fx="dorp"/></sprite>)", "dorp"},
        {R"(<sprite name="A"><picture of="A"/></sprite>)", "draws itself"},
        {R"(<for i="1..2"><sprite name="A"/></for>)", "A is also in"},
        {R"(<for each="hues"/>)", "hues"},
        {R"(<sprite name="A"><circle r="{pad(1, -1)}"/></sprite>)", "negative width"},
        {R"(<for i="1..100000"><sprite name="A{i}"/></for>)", "more than"},
        {R"(<sprite name="A"><circle r="4" around="1e9"/></sprite>)", "too many copies"},
        {R"(<sprite name="A" size="inf"/>)", "\"inf\" is not a number"},
    };
    for (const auto& [body, complaint] : cases) {
        // Each case overwrites the same file, so a fault cannot linger into the next.
        Source("Atlas/broken.svg", body);
        EXPECT_THAT([&] { RunBake(); }, ThrowsMessage<Error>(AllOf(HasSubstr("broken.svg:2"), HasSubstr(complaint))));
    }
}

TEST(Packer, KeepsPicturesApartAndOnTheirPages) {
    std::vector<Sprite> sprites(300);
    std::vector<Picture> pictures;
    for (int index = 0; Sprite & sprite : sprites) {
        ++index;
        // The product is taken before the remainder, so widths run from 20 to 719 and heights from
        // 9 to 508 in a scattered but repeatable order: number 19 is 20 + 703 % 700 = 23 wide.
        sprite = {
            .name = std::to_string(index), .atlas = "A", .size = {20.0 + index * 37 % 700, 9.0 + index * 53 % 500}};
        // Pictures point into the vector of sprites, which has its full length from the start and
        // must not grow after this.
        pictures.push_back({&sprite});
    }

    size_t placed = 0;
    for (const Page& page : Pack(pictures)) {
        placed += page.entries.size();
        for (const Page::Entry& a : page.entries) {
            const int right = a.left + a.picture.sprite->pixelWidth() + Page::Margin;
            const int bottom = a.top + a.picture.sprite->pixelHeight() + Page::Margin;
            ASSERT_TRUE(right <= page.width && bottom <= page.height);
            // Compares with the later entries only, and for the last one the span is empty. It
            // asks for more than no overlap: a later picture must lie to the right of or below
            // every earlier one, with both margins between them.
            for (const Page::Entry& b : std::span(&a + 1, page.entries.data() + page.entries.size()))
                ASSERT_TRUE(b.left - Page::Margin >= right || b.top - Page::Margin >= bottom);
        }
    }
    // The checks above see only what was placed; this one notices a picture that was dropped.
    EXPECT_EQ(placed, sprites.size());
}

TEST(Packer, PutsASpriteThatAsksForItOnAPageOfItsOwn) {
    std::vector<Sprite> sprites{{.name = "Card", .atlas = "A", .size = {60, 20}, .ownPage = true},
                                {.name = "Icon", .atlas = "A", .size = {20, 20}},
                                {.name = "Coin", .atlas = "A", .size = {20, 20}}};
    std::vector<Picture> pictures;
    for (const Sprite& sprite : sprites) pictures.push_back({&sprite});
    std::map<std::string, std::vector<std::string>> pages;
    for (const Page& page : Pack(pictures))
        for (const Page::Entry& entry : page.entries) pages[page.name].push_back(entry.picture.sprite->name);
    // A page of its own is named after its sprite, a shared one is numbered. The order within the
    // shared page is left to the packer.
    EXPECT_THAT(pages,
                testing::UnorderedElementsAre(testing::Pair("A-Card", testing::ElementsAre("Card")),
                                              testing::Pair("A-1", testing::UnorderedElementsAre("Icon", "Coin"))));
}

} // namespace
} // namespace Bake
