/*
 * Builds the widget gallery once, in a world over the baked assets, and takes that same world
 * through five languages. Each pass sets the fallback font and the locale, advances the world,
 * audits its texts and then draws it. The services are provided and the widgets registered before
 * the gallery is instantiated.
 */
#include "engine/Scene/World.h"
#include "engine/Services/FolderAssets.h"
#include "engine/Services/MemoryPreferences.h"
#include "engine/Services/SpriteCatalog.h"
#include "engine/Services/StringTables.h"
#include "engine/Ui/TextAudit.h"
#include "engine/Ui/Widgets.h"
#include "platform/Headless/RecordingLog.h"
#include "platform/Sdl/ShotRenderer.h"

#include <gmock/gmock.h>

namespace Platform {
namespace {

using namespace Engine;

// With ORLEP_SHOTS set to a folder, the pictures are left there to be looked at.
TEST(WidgetGallery, EveryFragmentBuildsAndHoldsItsTextInEveryLanguage) {
    RecordingLog log;
    FolderAssets assets(BakedFolder());
    MemoryPreferences preferences;
    StringTables strings(assets, preferences, log);
    const SpriteCatalog sprites(assets);
    SdlFonts fonts;
    FrameLoop loop(log);
    World world(loop, assets, sprites, Random(1));
    world.Provide<IFonts>(fonts);
    world.Provide<IStringTables>(strings);
    RegisterWidgets(world.layouts());
    world.Instantiate("WidgetGallery").MakeCanvas();

    ShotRenderer renderer(assets, fonts);
    for (const std::string language : {"en", "ja", "ko", "zh-CN", "zh-TW"}) {
        // Set anew for each language, so "ja" gets OrlepFont_ja, while "en" has a name outside
        // that pattern.
        fonts.SetFallbacks({language == "en" ? "OrlepFont_Dynamic" : "OrlepFont_" + language});
        strings.SelectLocale(language);
        world.Advance(0.1f);
        EXPECT_THAT(AuditTexts(world), testing::IsEmpty()) << language;

        DrawList frame;
        world.BuildDrawList(frame);
        // One list drawn twice by one renderer must match to the pixel, so nothing left from the
        // first drawing may alter the second.
        EXPECT_TRUE(renderer.Render(frame, 270, 480).pixels == renderer.Render(frame, 270, 480).pixels);
        if (const char* folder = std::getenv("ORLEP_SHOTS")) {
            renderer.Save(frame, 540, 960, std::string(folder) + "/" + language + "-small.png");
            renderer.Save(frame, 1080, 1920, std::string(folder) + "/" + language + ".png");
            renderer.Save(frame, 1600, 900, std::string(folder) + "/" + language + "-wide.png");
        }
    }
    // Checked once, after the loop, so an error logged in any language fails the test.
    EXPECT_THAT(log.errors(), testing::IsEmpty());
}

} // namespace
} // namespace Platform
