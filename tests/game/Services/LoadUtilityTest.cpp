/*
 * Checks how the LoadUtility functions turn an id, a season and a face into a sprite name, and
 * what they do when no sprite fits. The fixture writes a small sprites.json into memory, builds
 * the catalog and world on it, and gives each test one picture to load into.
 */
#include "game/Services/LoadUtility.h"
#include "engine/Core/Json.h"
#include "engine/Scene/Graphic.h"
#include "engine/Scene/World.h"
#include "engine/Services/SpriteCatalog.h"
#include "platform/Headless/MemoryAssets.h"
#include "tests/support/TestLoop.h"

namespace Orlep {

namespace {

using namespace LoadUtility;
using Engine::Json;

// The sprites share one dummy geometry, so they differ only in name and atlas.
Platform::MemoryAssets AssetsWithSprites(std::initializer_list<std::pair<const char*, const char*>> namesAndAtlases) {
    Json sprites;
    for (const auto& [name, atlas] : namesAndAtlases) {
        Json sprite =
            Json::Parse(R"({"page": "p.png", "rect": [0,0,1,1], "size": [1,1], "border": [0,0,0,0], "pivot": [0,0]})");
        sprite.Set("atlas", atlas);
        sprites.Set(name, sprite);
    }
    Platform::MemoryAssets assets;
    assets.Add("sprites.json", sprites.Dump());
    return assets;
}

struct SpriteLoadingTest : testing::Test, Engine::TestLoop {
    Platform::MemoryAssets assets = AssetsWithSprites({{"Customer07Spr", "CustomerAtlas"},
                                                       {"ImageStoryCha03WinF0", "CharacterAtlas"},
                                                       {"ImageStoryCha03FalF1", "CharacterAtlas"},
                                                       {"TaskListChaBanner12SmrF0", "CharacterTaskAtlas"},
                                                       {"Collection005", "CollectionAtlas"}});
    Engine::SpriteCatalog sprites{assets};
    Engine::World world{loop, assets, sprites, Engine::Random(1)};
    Engine::SpriteRenderer& picture = world.root().AddChild("Picture").Add<Engine::SpriteRenderer>();
};

TEST_F(SpriteLoadingTest, NamesFollowIdSeasonAndFace) {
    // Ids are padded with zeros, to two digits here (7 gives "07") and to three for collections (5
    // gives "005"). Season::Empty adds nothing to the name, and Smile selects F1 where Empty
    // selects F0.
    EXPECT_TRUE(LoadCustomerImage(picture, 7, Season::Empty));
    EXPECT_TRUE(LoadStoryCharacterFacialImage(picture, 3, TalkData::Face::Empty, Season::Winter));
    EXPECT_TRUE(LoadStoryCharacterFacialImage(picture, 3, TalkData::Face::Smile, Season::Fall));
    EXPECT_TRUE(LoadTaskCharacter(picture, 12, Season::Summer));
    LoadCollectionIcon(picture, 5);
    EXPECT_EQ(picture.spriteName(), "Collection005");
}

TEST_F(SpriteLoadingTest, OnlyAMissingCustomerIsAnError) {
    // Customer 7 exists only without a season. The throw leaves the picture's node inactive; the
    // facility call then returns false, although the catalog has that name in CollectionAtlas, and
    // leaves the node active.
    EXPECT_THROW(LoadCustomerImage(picture, 7, Season::Winter), std::invalid_argument);
    EXPECT_FALSE(picture.node().activeSelf());
    EXPECT_FALSE(LoadFacilityIcon(picture, "Collection005"));
    EXPECT_TRUE(picture.node().activeSelf());
}

} // namespace

} // namespace Orlep
