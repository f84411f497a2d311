/*
 * Loads a catalogue from an in-memory sounds.json and checks that repeated Get calls under one
 * name step through that sound's takes, while Find gives the first one and a take cannot be looked
 * up by itself.
 */
#include "engine/Services/SoundCatalog.h"

#include "platform/Headless/MemoryAssets.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

using testing::ElementsAre;

TEST(SoundCatalog, ASoundsTakesComeInTurnUnderItsName) {
    Platform::MemoryAssets assets;
    assets.Add("sounds.json", R"({
        "Pop": {"file": "sounds/Pop.ogg", "label": "SE", "seconds": 0.5,
                "takes": [{"file": "sounds/Pop~2.ogg", "seconds": 0.25}, {"file": "sounds/Pop~3.ogg", "seconds": 1}]},
        "Tune": {"file": "sounds/Tune.ogg", "label": "BGM", "seconds": 60}})");
    const SoundCatalog catalog(assets);

    std::vector<std::string> heard;
    // Four calls for three takes, so the fourth comes round to the first file again.
    for (int i = 0; i < 4; ++i) {
        const SoundClip& pop = catalog.Get("Pop");
        EXPECT_EQ(pop.name, "Pop");
        EXPECT_EQ(pop.label, "SE");
        heard.push_back(pop.file + " " + std::to_string(pop.seconds));
    }
    EXPECT_THAT(heard, ElementsAre("sounds/Pop.ogg 0.500000", "sounds/Pop~2.ogg 0.250000", "sounds/Pop~3.ogg 1.000000",
                                   "sounds/Pop.ogg 0.500000"));

    EXPECT_EQ(catalog.Find("Pop")->file, "sounds/Pop.ogg");
    // A sound without takes has nothing to rotate, so Get gives back the same object.
    EXPECT_EQ(&catalog.Get("Tune"), &catalog.Get("Tune"));
    EXPECT_EQ(catalog.Find("Pop~2"), nullptr);
    EXPECT_THROW(catalog.Get("Pop~2"), AssetError);
}

} // namespace
} // namespace Engine
