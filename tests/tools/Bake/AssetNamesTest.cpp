#include "tools/Bake/ArtLibrary.h"

#include <gmock/gmock.h>

namespace Bake {
namespace {

using Names = std::set<std::string>;

/// Opening every layout finds the names that it loads at once. This finds those that wait in a rare branch.
void ExpectQuotedNamesExist(const Names& known, std::initializer_list<std::string_view> families) {
    constexpr std::string_view NameCharacters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_";
    for (const Path folder : {"framework", "game", "app", "assets/layouts", "assets/master"}) {
        for (const Path& file : ListFiles(folder)) {
            const std::string text = ReadFile(file);
            for (size_t quote = text.find('"'); quote != std::string::npos; quote = text.find('"', quote + 1)) {
                const std::string name =
                    text.substr(quote + 1, text.find_first_not_of(NameCharacters, quote + 1) - quote - 1);
                if (std::ranges::none_of(families, [&](auto family) { return name.starts_with(family); })) continue;
                // A name that is completed at run time passes if it begins a known one.
                const auto next = known.lower_bound(name);
                EXPECT_TRUE(next != known.end() && next->starts_with(name)) << file.string() << " names " << name;
            }
        }
    }
}

TEST(AssetNames, EverySpriteThatIsNamedExists) {
    const ArtLibrary library("assets/art");
    Names sprites;
    for (const Sprite& sprite : library.sprites()) sprites.insert(sprite.name);
    ExpectQuotedNamesExist(
        sprites, {"Backdrop_",    "Badge_", "Button_", "CommonIcon", "Debris_",      "Difficulty_",  "Fill_",
                  "Frame_",       "Fx_",    "Gauge_",  "Glyph_",     "Hud_",         "Icon_",        "Mark_",
                  "PackBunnerBg", "Panel_", "Ribbon_", "Round_",     "ShopIconCoin", "StageButton_", "Target_"});
}

TEST(AssetNames, EverySoundThatIsNamedExists) {
    const std::string index = ReadFile(canonical(Path("/proc/self/exe")).parent_path() / "../baked/sounds.json");
    Names sounds;
    constexpr std::string_view Folder = "\"sounds/";
    for (size_t at = index.find(Folder); at != std::string::npos; at = index.find(Folder, at)) {
        at += Folder.size();
        sounds.insert(index.substr(at, index.find('.', at) - at));
    }
    ExpectQuotedNamesExist(sounds, {"BGM_", "GIM_", "JINGLE_", "PZL_", "SE_", "SYS_"});
}

} // namespace
} // namespace Bake
