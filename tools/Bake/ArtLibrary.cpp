/*
 * Loads a folder of SVG files and gathers the sprites they declare, with sizes, borders and
 * variables worked out and the drawing itself left as a node to be read later. The shared kit
 * folder is loaded first, as its declarations and palette must be complete before other files are
 * walked. Each of those is then walked in document order, where loops multiply the scope,
 * assignments extend it and sprites take a copy of its variables. Sprites and declarations point
 * into the loaded files, so the library must keep these in place.
 */
#include "tools/Bake/ArtLibrary.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace Bake {

namespace {

constexpr std::string_view KitFolder = "_kit";

// Marks an error whose message already begins with a file and line, so that the outer Blame calls
// of nested nodes pass it on and the innermost place is the one reported.
struct PlacedError : Error {
    using Error::Error;
};

std::string Place(const Path& path, ptrdiff_t offset) {
    const std::string before = ReadFile(path).substr(0, static_cast<size_t>(offset));
    return fmt::format("{}:{}", path.string(), 1 + std::count(before.begin(), before.end(), '\n'));
}

// The kind is part of the key, so a table and a template may share a name.
std::string Key(std::string_view kind, std::string_view name) {
    return fmt::format("{} {}", kind, name);
}

/// More rounds than any picture needs: a range beyond this is a slip of the keyboard, which would bake for ever.
constexpr double MostRounds = 10000;

/// "1..3" or "Left Right", as one row for each value.
std::vector<Variables> ListedRows(const std::string& name, const std::string& list) {
    std::vector<Variables> rows;
    if (const size_t dots = list.find(".."); dots != std::string::npos) {
        // The start loses its fraction and the end does not: "1.7..3.5" gives 1, 2 and 3. An end
        // below the start gives no rows, and so no rounds.
        const double first = std::trunc(ToNumber(list.substr(0, dots)));
        const double last = ToNumber(list.substr(dots + 2));
        // "1..10000" differs by 9999 and passes with its 10000 values; "1..10001" is refused.
        if (last - first >= MostRounds) throw Error(fmt::format("\"{}\" has more than {} values", list, MostRounds));
        for (double value = first; value <= last; ++value) rows.push_back({{name, ToText(value)}});
    } else {
        for (const std::string& word : Words(list)) rows.push_back({{name, word}});
    }
    return rows;
}

/// A sprite's attribute, or else that of the file's root, or else `fallback`.
std::string Setting(pugi::xml_node sprite, const char* name, const Scope& scope, const char* fallback = "") {
    // The inherited text is interpolated here, in the sprite's scope, so one attribute on the root
    // can come out differently for different sprites.
    const char* inherited = sprite.root().first_child().attribute(name).as_string(fallback);
    return Interpolate(sprite.attribute(name).as_string(inherited), scope);
}

/// `Count` numbers; a shorter list repeats, so that "40" is a border on all sides.
template <size_t Count>
std::array<double, Count> Repeated(const std::string& text, std::string_view what) {
    const std::vector<double> numbers = Numbers(text);
    // For four numbers a list of one, two or four will do, and "10 20" becomes 10 20 10 20; three
    // or five are refused.
    if (numbers.empty() || Count % numbers.size() != 0) throw Error(fmt::format("{} needs {} numbers", what, Count));
    std::array<double, Count> result{};
    for (size_t index = 0; index < Count; ++index) result[index] = numbers[index % numbers.size()];
    return result;
}

// Left, top, width and height of the visible area. Without a view of its own, a 40 by 20 sprite
// gets -20 -10 40 20, with the origin in its middle, or 0 0 40 20 if the origin is "corner".
std::array<double, 4> View(pugi::xml_node node, const Scope& scope, std::array<double, 2> size) {
    if (const std::string view = Setting(node, "view", scope); !view.empty()) return Repeated<4>(view, "view");
    const double shift = Setting(node, "origin", scope) == "corner" ? 0 : -0.5;
    return {size[0] * shift, size[1] * shift, size[0], size[1]};
}

} // namespace

std::string ArtFile::Where(pugi::xml_node node) const {
    return Place(path, node.offset_debug());
}

// Halves round up: a width of 33 at scale 0.5 is 17 pixels.
int Sprite::pixelWidth() const {
    return static_cast<int>(std::lround(size[0] * scale));
}

int Sprite::pixelHeight() const {
    return static_cast<int>(std::lround(size[1] * scale));
}

ArtLibrary::ArtLibrary(const Path& folder) {
    for (const Path& path : ListFiles(folder / KitFolder, ".svg")) AddToKit(Load(path));
    for (const Path& path : ListFiles(folder, ".svg")) {
        // The first part of the relative path names the atlas: "ui/icons/a.svg" goes to "ui". The
        // same part tells the kit's files, which are loaded already and add no sprites.
        const std::string atlas = path.lexically_relative(folder).begin()->string();
        if (atlas == KitFolder) continue;
        const ArtFile& file = Load(path);
        Collect(file.document.document_element(), {.palette = &m_Palette}, file, atlas);
    }
}

const Sprite& ArtLibrary::SpriteNamed(const std::string& name) const {
    const auto found = m_SpriteIndices.find(name);
    if (found == m_SpriteIndices.end()) throw Error(fmt::format("no sprite is named \"{}\"", name));
    return m_Sprites[found->second];
}

// A file's own declaration hides the kit's of the same kind and name. If neither has it, the node
// is null, which the caller must check.
ArtLibrary::Declaration ArtLibrary::Find(std::string_view kind, std::string_view name, const ArtFile& file) const {
    const std::string key = Key(kind, name);
    if (const auto own = file.declarations.find(key); own != file.declarations.end()) return {&file, own->second};
    const auto shared = m_Kit.find(key);
    return shared == m_Kit.end() ? Declaration{} : shared->second;
}

// Combines the loop's attributes as nested loops, the first outermost: 1..3 with "Left Right"
// makes six rounds, beginning 1 Left, 1 Right, 2 Left. A list is interpolated within the rounds so
// far, so it can use the variables of earlier attributes.
std::vector<Scope> ArtLibrary::Rounds(pugi::xml_node loop, const Scope& scope, const ArtFile& file) const {
    std::vector<Scope> rounds{scope};
    for (const pugi::xml_attribute attribute : loop.attributes()) {
        const std::string name = attribute.name();
        if (name == "if") continue;
        std::vector<Scope> combined;
        for (const Scope& round : rounds) {
            const std::string list = Interpolate(attribute.value(), round);
            for (const Variables& row : name == "each" ? Rows(list, round, file) : ListedRows(name, list)) {
                Scope& inner = combined.emplace_back(round);
                for (const auto& [key, value] : row) inner.variables[key] = value;
            }
        }
        rounds = std::move(combined);
    }
    // Tested last, once per finished round, so that the condition can use the loop's own
    // variables.
    std::erase_if(rounds, [&](const Scope& round) { return !IsIncluded(loop, round); });
    return rounds;
}

std::vector<Variables> ArtLibrary::Rows(const std::string& table, const Scope& scope, const ArtFile& file) const {
    const pugi::xml_node declared = Find("table", table, file).node;
    if (!declared) throw Error(fmt::format("no table is named \"{}\"", table));
    std::vector<Variables> rows;
    for (const pugi::xml_node row : declared.children("row")) {
        Variables& values = rows.emplace_back();
        // The table's own attributes are defaults for the columns a row leaves out, so they must
        // go in before the row's cells. The table's name is no column.
        for (const pugi::xml_attribute fallback : declared.attributes()) {
            if (std::string_view(fallback.name()) != "name") values[fallback.name()] = fallback.value();
        }
        for (const pugi::xml_attribute cell : row.attributes()) values[cell.name()] = Interpolate(cell.value(), scope);
    }
    return rows;
}

const ArtFile& ArtLibrary::Load(const Path& path) {
    // Callers keep the address of this entry in declarations and sprites, so the container must
    // not move its elements as it grows.
    ArtFile& file = m_Files.emplace_back();
    file.path = path;
    if (const auto result = file.document.load_file(path.c_str()); !result)
        throw Error(fmt::format("{}: {}", Place(path, result.offset), result.description()));

    const auto declare = [&](const std::string& key, pugi::xml_node node) {
        if (!file.declarations.emplace(key, node).second)
            throw Error(fmt::format("{}: {} is declared twice", file.Where(node), key));
    };
    for (const pugi::xml_node node : file.document.document_element()) {
        const std::string_view kind = node.name();
        if (kind == "template" || kind == "table") declare(Key(kind, node.attribute("name").value()), node);
        if (kind != "defs") continue;
        // Definitions are keyed by tag and id. Two of the same tag without an id share the empty
        // one and count as declared twice.
        for (const pugi::xml_node definition : node) declare(Key(kind, definition.attribute("id").value()), definition);
    }
    return file;
}

// Names must be unique across the whole kit, since a lookup there has no file to prefer.
void ArtLibrary::AddToKit(const ArtFile& file) {
    for (const auto& [key, node] : file.declarations) {
        const auto [entry, added] = m_Kit.emplace(key, Declaration{&file, node});
        if (!added)
            throw Error(fmt::format("{}: {} is also in {}", file.Where(node), key, entry->second.file->path.string()));
    }
    // Starts from the palette of the kit files before this one, so later files can build on
    // earlier values.
    Scope scope{.variables = m_Palette};
    for (const pugi::xml_node let : file.document.document_element().children("let"))
        Blame(file, let, [&] { Assign(let, scope); });
    m_Palette = std::move(scope.variables);
}

// The scope is a copy: an assignment holds for the siblings after it and the loops among them, and
// ends with its parent or round.
void ArtLibrary::Collect(pugi::xml_node parent, Scope scope, const ArtFile& file, const std::string& atlas) {
    for (const pugi::xml_node node : parent) {
        Blame(file, node, [&] {
            const std::string_view kind = node.name();
            if (kind == "for") {
                for (const Scope& round : Rounds(node, scope, file)) Collect(node, round, file, atlas);
            } else if (kind == "let") {
                if (IsIncluded(node, scope)) Assign(node, scope);
            } else if (kind == "sprite") {
                if (IsIncluded(node, scope)) AddSprite(node, scope, file, atlas);
            } else if (kind != "template" && kind != "table" && kind != "defs") {
                throw Error(fmt::format("<{}> belongs inside a sprite or a template", kind));
            }
        });
    }
}

void ArtLibrary::AddSprite(pugi::xml_node node, const Scope& scope, const ArtFile& file, const std::string& atlas) {
    const auto size = Repeated<2>(Setting(node, "size", scope), "size");
    Sprite sprite{.name = Setting(node, "name", scope),
                  .atlas = atlas,
                  .size = size,
                  .view = View(node, scope, size),
                  .border = Repeated<4>(Setting(node, "border", scope, "0"), "border"),
                  .pivot = Repeated<2>(Setting(node, "pivot", scope, ".5"), "pivot"),
                  .scale = ToNumber(Setting(node, "scale", scope, "1")),
                  .ownPage = Setting(node, "page", scope) == "own",
                  .file = &file,
                  .node = node,
                  .variables = scope.variables};
    if (sprite.name.empty()) throw Error("a sprite needs a name");
    if (const std::string page = Setting(node, "page", scope); !page.empty() && page != "own")
        throw Error(fmt::format("page is \"own\" or left out, not \"{}\"", page));
    if (sprite.pixelWidth() < 1 || sprite.pixelHeight() < 1) throw Error("a sprite needs at least one pixel");
    // The index is the place the sprite is about to take, so it must be entered before the push. A
    // second sprite of the same name fails here, while the lookup still finds the first.
    if (!m_SpriteIndices.emplace(sprite.name, m_Sprites.size()).second)
        throw Error(fmt::format("{} is also in {}", sprite.name, SpriteNamed(sprite.name).file->path.string()));
    m_Sprites.push_back(std::move(sprite));
}

// Attributes take effect one by one, so a later one can use the value of an earlier one in the
// same node.
void Assign(pugi::xml_node let, Scope& scope) {
    for (const pugi::xml_attribute attribute : let.attributes()) {
        if (std::string_view(attribute.name()) == "if") continue;
        std::string value = Interpolate(attribute.value(), scope);
        scope.variables[attribute.name()] = std::move(value);
    }
}

bool IsIncluded(pugi::xml_node node, const Scope& scope) {
    const pugi::xml_attribute condition = node.attribute("if");
    return !condition || IsTrue(Evaluate(condition.value(), scope));
}

void Blame(const ArtFile& file, pugi::xml_node node, const std::function<void()>& work) {
    try {
        work();
    } catch (const PlacedError&) {
        throw;
    } catch (const std::exception& error) {
        // Not only the baker's own errors: a library's complaint about a value needs the place just as much.
        throw PlacedError(fmt::format("{}: {}", file.Where(node), error.what()));
    }
}

} // namespace Bake
