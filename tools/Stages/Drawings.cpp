/*
 * Reads text drawings and files them by role. A heading line gives the role, the name and the
 * anchors, and the indented lines after it are the rows, so a row needs a heading before it.
 */
#include "tools/Stages/Drawings.h"

#include "engine/Core/Format.h"
#include "game/Data/EnumName.h"
#include "game/Puzzle/Board/PieceData.h"

namespace Orlep::Stages {

namespace {

template <typename Enum>
Enum Named(std::string_view word) {
    if (const std::optional<Enum> member = MemberNamed<Enum>(word)) return *member;
    throw Bake::Error(Engine::Format("\"{0}\" means nothing in the heading of a drawing", word));
}

std::vector<Drawing> ReadDrawings(const std::string& text) {
    std::vector<Drawing> drawings;
    for (const std::string_view line : Engine::Split(text, '\n')) {
        if (line.empty() || line.starts_with("//")) continue;
        if (line.starts_with(' ')) {
            // Spaces only space out the cells. Rows must have the full board width, as Narrowed
            // takes its column away later.
            const std::string row = Engine::ReplaceAll(std::string(line), " ", "");
            if (drawings.empty() || row.size() != Puzzle::PuzzleEntity::maxWidth)
                throw Bake::Error(Engine::Format("\"{0}\" is no row of a drawing", line));
            drawings.back().rows.push_back(row);
            continue;
        }
        const std::vector<std::string_view> words = Engine::Split(line, ' ');
        Drawing& drawing = drawings.emplace_back(Drawing{Named<Role>(words[0]), std::string(words.at(1)), {}, {}});
        // An anchor named twice is picked twice as often.
        for (const std::string_view word : std::span(words).subspan(2)) drawing.anchors.push_back(Named<Anchor>(word));
    }
    return drawings;
}

} // namespace

Drawing Drawing::Narrowed() const {
    Drawing narrow = *this;
    // Of 9 columns this removes index 4 and leaves 8, so a symmetric drawing stays symmetric.
    for (std::string& row : narrow.rows) row.erase(row.size() / 2, 1);
    return narrow;
}

Drawings::Drawings(const Bake::Path& folder) {
    for (const Bake::Path& file : Bake::ListFiles(folder, ".txt"))
        for (const Drawing& drawing : ReadDrawings(Bake::ReadFile(file)))
            m_ByRole.at(static_cast<std::size_t>(drawing.role)).push_back(drawing);
}

} // namespace Orlep::Stages
