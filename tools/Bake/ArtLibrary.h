#pragma once

#include "tools/Bake/Expression.h"
#include "tools/Bake/System.h"

#include <pugixml.hpp>

#include <array>
#include <deque>

namespace Bake {

/// One source file and what it declares.
struct ArtFile {
    Path path;
    pugi::xml_document document;
    /// Templates, tables and the children of `<defs>`, under keys such as "template gloss".
    std::map<std::string, pugi::xml_node> declarations;

    /// "path:line" of one of its nodes.
    std::string Where(pugi::xml_node node) const;
};

/// One picture to bake: a `<sprite>` element with the values of the loops around it.
struct Sprite {
    std::string name;
    std::string atlas;
    std::array<double, 2> size{};
    std::array<double, 4> view{}; ///< The part of the drawing that is shown.
    std::array<double, 4> border{};
    std::array<double, 2> pivot{};
    double scale = 1; ///< Baked pixels for each reference pixel.
    /// Whether it lies on a page of its own however small it is, as a card that a dialog shows at its own size
    /// where the rest of its atlas is shown smaller: that level of its page is then only its own pixels.
    bool ownPage = false;

    const ArtFile* file = nullptr;
    pugi::xml_node node;
    Variables variables;

    int pixelWidth() const;
    int pixelHeight() const;
};

/// Everything under `assets/art/`. `docs/art.md` describes the format. Throws on a broken source, naming it.
class ArtLibrary {
public:
    explicit ArtLibrary(const Path& folder);

    /// In the order of their files, and of the elements in each.
    const std::vector<Sprite>& sprites() const { return m_Sprites; }
    const Sprite& SpriteNamed(const std::string& name) const;
    const Variables& palette() const { return m_Palette; }

    struct Declaration {
        const ArtFile* file = nullptr;
        pugi::xml_node node; ///< Empty if there is none.
    };
    /// Looks in `file` first, then in the kit.
    Declaration Find(std::string_view kind, std::string_view name, const ArtFile& file) const;

    /// The scope of each round of a `<for>`: all combinations of its lists, ranges and tables.
    std::vector<Scope> Rounds(pugi::xml_node loop, const Scope& scope, const ArtFile& file) const;

private:
    const ArtFile& Load(const Path& path);
    void AddToKit(const ArtFile& file);
    void Collect(pugi::xml_node parent, Scope scope, const ArtFile& file, const std::string& atlas);
    void AddSprite(pugi::xml_node node, const Scope& scope, const ArtFile& file, const std::string& atlas);
    std::vector<Variables> Rows(const std::string& table, const Scope& scope, const ArtFile& file) const;

    std::deque<ArtFile> m_Files;
    std::map<std::string, Declaration> m_Kit;
    Variables m_Palette;
    std::vector<Sprite> m_Sprites;
    std::map<std::string, size_t> m_SpriteIndices;
};

/// Sets a variable for each attribute of a `<let>`; later ones can use earlier ones.
void Assign(pugi::xml_node let, Scope& scope);

/// Whether an element's `if`, should it have one, holds.
bool IsIncluded(pugi::xml_node node, const Scope& scope);

/// Runs `work`; an error that does not name its place yet gains the file and line of `node`.
void Blame(const ArtFile& file, pugi::xml_node node, const std::function<void()>& work);

} // namespace Bake
