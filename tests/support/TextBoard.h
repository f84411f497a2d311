#pragma once

#include "engine/Core/Format.h"
#include "game/Data/EnumName.h"
#include "game/Puzzle/Pieces/BlockPieces.h"
#include "game/Puzzle/Pieces/PieceFactory.h"
#include "game/Puzzle/Stage/StageData.h"

#include <sstream>

namespace Orlep::Puzzle {

// Small boards for tests, drawn as text with the top row first and blanks between the cells. A cell is one or more
// of these, joined by '+':
//
//     1 to 6     a standard piece          ?    Random           .    nothing
//     #          a hole                    v    falls through the holes below
//     Kind:hp/colour@id=picture            any piece; all but the kind is optional
//     >Kind,Kind                           a spawn list, with the pattern Random

namespace Detail {

inline PieceType KindNamed(std::string_view name) {
    if (name == "?") return PieceType::Random;
    if (const std::optional<int> colour = Engine::ParseInt(name))
        return StandardPieceTypes.at(static_cast<std::size_t>(*colour - 1));
    return MemberNamed<PieceType>(name).value();
}

/// Cuts what follows the mark off the text.
inline std::string_view TakeSuffix(std::string_view& text, char mark) {
    const std::size_t at = text.find(mark);
    if (at == std::string_view::npos) return {};
    const std::string_view suffix = text.substr(at + 1);
    text = text.substr(0, at);
    return suffix;
}

inline PiecePtr PieceFromText(std::string_view text) {
    const std::string_view picture = TakeSuffix(text, '=');
    const std::string_view id = TakeSuffix(text, '@');
    const std::string_view colour = TakeSuffix(text, '/');
    const std::string_view hp = TakeSuffix(text, ':');
    PiecePtr piece = PieceFactory::Create(
        {.pieceType = KindNamed(text), .treasureViewName = std::string(picture), .id = std::string(id)});
    if (!hp.empty()) piece->SetHp(Engine::ParseInt(hp).value());
    if (!colour.empty()) piece->SetSubType(KindNamed(colour));
    return piece;
}

inline void AddToCell(PieceHeightData& cell, std::string_view text) {
    if (text == "#") return cell.SetBlank(false);
    if (text == "v") return cell.SetFallThrough(true);
    if (text.starts_with('>')) {
        for (const std::string_view name : Engine::Split(text.substr(1), ',')) cell.SetGenerate(KindNamed(name));
    } else if (text != ".") {
        const PiecePtr piece = PieceFromText(text);
        cell[piece->layer()] = piece;
    }
}

} // namespace Detail

using TextRows = std::vector<std::string>;

inline PieceData BoardFromText(const TextRows& rows) {
    std::vector<PieceWidthData> columns;
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        std::istringstream words(*row);
        std::size_t x = 0;
        for (std::string word; words >> word; ++x) {
            PieceHeightData cell;
            for (const std::string_view part : Engine::Split(word, '+')) Detail::AddToCell(cell, part);
            if (x == columns.size()) columns.emplace_back();
            columns[x].Add(std::move(cell));
        }
    }
    return PieceData(std::move(columns));
}

/// A normal stage of 15 moves and five colours. Without targets, it asks for more than a test will clear.
inline StageData StageFromText(const TextRows& rows, std::vector<StageTarget> targets = {{PieceType::Piece01, 999}}) {
    targets.resize(std::max<std::size_t>(targets.size(), 4), {PieceType::Empty, 0});
    return {15,
            std::move(targets),
            {StandardPieceTypes.begin(), StandardPieceTypes.end() - 1},
            BoardFromText(rows),
            DifficultyLevel::Normal};
}

/// The pieces of a board in the same notation, without the ids of their groups.
inline TextRows BoardToText(const PieceData& board) {
    const auto nameOf = [](PieceType type) {
        return IsStandard(type) ? NameOf(type).substr(NameOf(type).size() - 1) : NameOf(type);
    };
    TextRows rows;
    for (int y = board.height() - 1; y >= 0; --y) {
        std::vector<std::string> cells;
        for (int x = 0; x < board.width(); ++x) {
            std::vector<std::string> parts;
            for (const PiecePtr& piece : board[x][y].pieceLayerList()) {
                if (piece->isEmpty()) continue;
                std::string& text = parts.emplace_back(nameOf(piece->pieceType()));
                if (piece->hp() != 1) text += ":" + std::to_string(piece->hp());
                if (piece->subType() != PieceType::Empty) text += "/" + nameOf(piece->subType());
            }
            cells.push_back(board[x][y].blank() ? "#" : parts.empty() ? "." : Engine::Join(parts, "+"));
        }
        rows.push_back(Engine::Join(cells, " "));
    }
    return rows;
}

} // namespace Orlep::Puzzle
