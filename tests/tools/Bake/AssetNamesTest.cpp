#include "tools/Bake/ArtLibrary.h"

#include <gmock/gmock.h>

#include <cctype>
#include <regex>

namespace Bake {
namespace {

using Names = std::set<std::string>;

constexpr std::string_view NameCharacters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_";

/// Words in quotes that begin like a picture or a sound, and name something else.
const Names NotAssets = {
    // The grandmother's animation states in the puzzle.
    "Puzzle_Idle", "Puzzle_Aseri", "Puzzle_Aseri_start", "Puzzle_Aseri_loop", "Puzzle_Inemuri", "Puzzle_Kanasii",
    "Puzzle_Odoroku", "Puzzle_yorokobu", "Puzzle_Bonus",
    // Kinds of tutorial, of generated piece and of editor palette entry, and a product of the store.
    "Cardboard_Color", "Generator_R", "Generator_Y", "Generator_B", "Piece1", "Piece2", "Piece3", "Piece4", "Piece5",
    "Piece6", "Cardboard_Piece02", "item_pack"};

/// The beginnings that mark a word as one of these names: each name up to its first underscore ("Fx_"), or, for a
/// numbered name without one, its letters and a digit ("Piece0", "Customer1").
std::vector<std::string> FamiliesOf(const Names& known) {
    std::set<std::string> families;
    for (const std::string& name : known) {
        if (const size_t underscore = name.find('_'); underscore != std::string::npos)
            families.insert(name.substr(0, underscore + 1));
        else if (const size_t digit = name.find_first_of("0123456789"); digit != std::string::npos && digit > 0)
            families.insert(name.substr(0, digit + 1));
    }
    return {families.begin(), families.end()};
}

/// A word is completed at run time when a format field, a layout parameter or a `+` follows it, or when it ends in an
/// underscore. Then it need only begin a known name; any other must be one.
bool IsCompletedLater(std::string_view text, size_t end, std::string_view name) {
    if (name.ends_with('_') || end >= text.size() || text[end] == '{' || text[end] == '$') return true;
    const size_t next = text.find_first_not_of(" \t", end + 1);
    return text[end] == '"' && next != std::string_view::npos && text[next] == '+';
}

/// Opening every layout finds the names that it loads at once. This finds those that wait in a rare branch.
void ExpectQuotedNamesExist(const Names& known) {
    const std::vector<std::string> families = FamiliesOf(known);
    ASSERT_FALSE(families.empty());
    // A numbered name may also be begun by its letters alone, as in "StoryBG{0:00}".
    const auto isFamily = [&](std::string_view name, bool completedLater) {
        return std::ranges::any_of(families, [&](std::string_view family) {
            const bool numbered = std::isdigit(static_cast<unsigned char>(family.back()));
            return name.starts_with(family) ||
                   (numbered && completedLater && name == family.substr(0, family.size() - 1));
        });
    };
    for (const Path folder : {"engine", "framework", "game", "app", "assets/layouts", "assets/master"}) {
        for (const Path& file : ListFiles(folder)) {
            const std::string text = ReadFile(file);
            for (size_t quote = text.find('"'); quote != std::string::npos; quote = text.find('"', quote + 1)) {
                const size_t end = std::min(text.find_first_not_of(NameCharacters, quote + 1), text.size());
                const std::string name = text.substr(quote + 1, end - quote - 1);
                if (name.empty() || known.contains(name) || NotAssets.contains(name)) continue;
                const bool completedLater = IsCompletedLater(text, end, name);
                if (!isFamily(name, completedLater)) continue;
                if (!completedLater) {
                    ADD_FAILURE() << file.string() << " names " << name << ", which does not exist";
                    continue;
                }
                const auto next = known.lower_bound(name);
                EXPECT_TRUE(next != known.end() && next->starts_with(name))
                    << file.string() << " names " << name << "..., and no name begins so";
            }
        }
    }
}

Names SpriteNames() {
    const ArtLibrary library("assets/art");
    Names sprites;
    for (const Sprite& sprite : library.sprites()) sprites.insert(sprite.name);
    return sprites;
}

TEST(AssetNames, EverySpriteThatIsNamedExists) {
    ExpectQuotedNamesExist(SpriteNames());
}

/// A layout's picture attributes hold pictures of any name, "Balloon" as well as "Fx_Star": a plain name, a list
/// for an emitter or the keyframes of a track ("0:Tutorial_Hand; 0.3:Tutorial_HandPressed").
TEST(AssetNames, EveryPictureThatALayoutShowsExists) {
    const Names sprites = SpriteNames();
    // A value with a parameter or an expression in it is completed when the layout is built.
    const std::regex attribute(R"re(\s(sprite|icon|\w+Sprite)="([^"$\{]*)")re");
    const std::regex separator("[,;]");
    for (const Path& file : ListFiles("assets/layouts")) {
        const std::string text = ReadFile(file);
        for (auto match = std::sregex_iterator(text.begin(), text.end(), attribute); match != std::sregex_iterator();
             ++match) {
            const std::string value = (*match)[2];
            for (auto part = std::sregex_token_iterator(value.begin(), value.end(), separator, -1);
                 part != std::sregex_token_iterator(); ++part) {
                std::string name = *part;
                name = name.substr(name.find(':') == std::string::npos ? 0 : name.find(':') + 1);
                name.erase(0, name.find_first_not_of(' '));
                name.erase(name.find_last_not_of(' ') + 1);
                if (!name.empty())
                    EXPECT_TRUE(sprites.contains(name))
                        << file.string() << ": " << (*match)[1] << " shows " << name << ", which does not exist";
            }
        }
    }
}

TEST(AssetNames, EverySoundThatIsNamedExists) {
    const std::string index = ReadFile(canonical(Path("/proc/self/exe")).parent_path() / "../baked/sounds.json");
    Names sounds;
    constexpr std::string_view Folder = "\"sounds/";
    for (size_t at = index.find(Folder); at != std::string::npos; at = index.find(Folder, at)) {
        at += Folder.size();
        sounds.insert(index.substr(at, index.find('.', at) - at));
    }
    ExpectQuotedNamesExist(sounds);
}

} // namespace
} // namespace Bake
