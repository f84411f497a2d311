/*
 * Turns stages and puzzles in play into JSON text and back. Both formats share the board helpers,
 * which go from board to column to cell and leave each slot to PieceJsonConverter. ReadStage fills
 * a new StageData and returns it only when everything was read. ReadPuzzle instead writes into the
 * caller's object member by member, so an exception partway leaves the earlier members already
 * replaced. The style passed to a writer sets the indentation and, for cells, which members are
 * left out.
 */
#include "game/Puzzle/Stage/PuzzleJson.h"

#include "game/Puzzle/Board/Describe.h"
#include "game/Puzzle/Stage/PieceJsonConverter.h"

namespace Orlep::Puzzle {

using Engine::Json;
using Engine::JsonError;

namespace {

/// A stage may leave its free slots out; the game never does in a suspend file, so there a gap means damage.
enum class NullEntry { IsFreeSlot, IsFault };

// Parsing alone would accept a bare array or number as the root. The readers look everything up by
// key, so any root but an object is refused here.
Json ParseObject(std::string_view text) {
    Json json = Json::Parse(text);
    if (!json.isObject()) throw JsonError("the document is not a JSON object");
    return json;
}

std::string Dump(const Json& json, JsonStyle style) {
    return json.Dump(style == JsonStyle::Indented ? 2 : 0);
}

StageFee ReadFee(const Json& json) {
    StageFee fee{.number = json["number"].asInt(0), .isFree = json["free"].asBool(false)};
    const Json& items = json["items"];
    // A missing or malformed list counts as empty, so the fee then has no items.
    for (const Json& item : items.isArray() ? items.items() : Json::Items()) {
        const int id = item.asInt(-1);
        // The range is checked before the cast, so no id below 0 or above Rainbow gets into the
        // fee. The default of -1 makes an entry without a usable number fail here too.
        if (id < 0 || id > static_cast<int>(SupportItemId::Rainbow)) throw JsonError("an unknown start item is due");
        fee.items.push_back(static_cast<SupportItemId>(id));
    }
    return fee;
}

// Items are stored as numbers, not names, so renumbering SupportItemId would change the meaning of
// files already written. The "free" key appears only when true, as ReadFee takes its absence for
// false.
Json WriteFee(const StageFee& fee) {
    const auto id = [](SupportItemId item) { return Json(static_cast<int>(item)); };
    Json json = Json::Object({{"number", fee.number}, {"items", Json::ArrayOf(fee.items, id)}});
    if (fee.isFree) json.Set("free", true);
    return json;
}

std::vector<StageTarget> ReadTargets(const Json& json) {
    std::vector<StageTarget> targets;
    for (const Json& target : json.items())
        targets.push_back({ReadEnum(target["m_PieceType"], PieceType::None), target["m_Count"].asInt()});
    return targets;
}

Json WriteTargets(std::span<const StageTarget> targets) {
    return Json::ArrayOf(targets, [](const StageTarget& target) {
        return Json::Object({{"m_PieceType", NameOf(target.pieceType)}, {"m_Count", target.count}});
    });
}

PieceHeightData ReadCell(const Json& json, NullEntry nullEntry) {
    const Json::Items& entries = json["m_PieceLayerList"].items();
    PieceHeightData::Layers layers;
    // The layers are a fixed array, so the count must match exactly before the loop indexes the
    // entries. A list of five is refused with "a cell has six slots, not 5".
    if (entries.size() != layers.size()) throw JsonError(Describe("a cell has six slots, not {0}", entries.size()));
    for (std::size_t i = 0; i < layers.size(); ++i) {
        layers[i] = PieceJsonConverter::ReadJson(entries[i]);
        // ReadJson gives null for a null entry or one without members. A stage keeps that null as
        // a free slot, and a suspend file is rejected for it.
        if (!layers[i] && nullEntry == NullEntry::IsFault) throw JsonError("a slot holds no piece");
    }
    const Json& spawn = json["m_GenerateData"];
    PieceHeightData cell(std::move(layers),
                         {ReadEnum(spawn["m_Pattern"], GeneratePattern::Empty), ReadKinds(spawn["m_PieceList"])});
    cell.SetBlank(!json["m_Blank"].asBool());
    cell.SetFallThrough(json["m_ThroughBlank"].asBool());
    return cell;
}

// Compact writes null for a layer that the cell does not hold, except for the Piece layer, which
// is always written. ReadStage accepts such nulls but ReadPuzzle refuses them, so a puzzle that is
// to be read back needs a style other than Compact.
Json WriteCell(const PieceHeightData& cell, JsonStyle style) {
    const bool full = style != JsonStyle::Compact;
    Json json;
    json.Set("m_PieceLayerList", Json::ArrayOf(AllPieceLayers, [&](PieceLayer layer) {
                 if (full) return PieceJsonConverter::WriteJson(*cell[layer]);
                 return cell.Holds(layer) || layer == PieceLayer::Piece
                            ? PieceJsonConverter::WriteCompactJson(*cell[layer])
                            : Json();
             }));
    const GenerateData& spawn = cell.generateData();
    // Compact leaves out spawn data equal to a default GenerateData; the other styles always write
    // it.
    if (full || spawn != GenerateData()) {
        // Made in place, as the board's file is at every turn: a braced list would copy each member again.
        Json::Members members;
        members.reserve(2);
        members.emplace_back("m_Pattern", NameOf(spawn.pattern));
        members.emplace_back("m_PieceList", WriteKinds(spawn.pieceList));
        json.Set("m_GenerateData", Json::Object(std::move(members)));
    }
    if (full || cell.blank()) json.Set("m_Blank", cell.blank());
    if (full || cell.throughBlank()) json.Set("m_ThroughBlank", cell.throughBlank());
    return json;
}

PieceData ReadBoard(const Json& json, NullEntry nullEntry) {
    PieceData board;
    for (const Json& columnJson : json["m_PieceWidthDataList"].items()) {
        // Declared outside the try block so that the handler can still ask how many cells were
        // finished.
        PieceWidthData column;
        try {
            for (const Json& cell : columnJson["m_PieceHeightDataList"].items()) column.Add(ReadCell(cell, nullEntry));
        } catch (const std::exception& error) {
            // The counts cover only finished columns and cells, so they are the zero-based indexes
            // of the one that failed. A short cell at the top of the third column gives "cell (2,
            // 0): a cell has six slots, not 5".
            throw JsonError(Describe("cell ({0}, {1}): {2}", board.Count(), column.Count(), error.what()));
        }
        board.Add(std::move(column));
    }
    return board;
}

Json WriteBoard(const PieceData& board, JsonStyle style) {
    const auto writeColumn = [style](const PieceWidthData& column) {
        Json json;
        json.Set("m_PieceHeightDataList",
                 Json::ArrayOf(column, [style](const PieceHeightData& cell) { return WriteCell(cell, style); }));
        return json;
    };
    Json json;
    json.Set("m_PieceWidthDataList", Json::ArrayOf(board, writeColumn));
    return json;
}

} // namespace

StageData ReadStage(std::string_view text) {
    const Json json = ParseObject(text);
    StageData stage;
    stage.UpdateTurn(json["m_TurnCount"].asInt());
    // A null list leaves the new stage's targets untouched instead of setting an empty list.
    // WriteStage keeps the same distinction through hasTargetList.
    if (!json["m_StageTargetList"].isNull()) stage.UpdateTargetList(ReadTargets(json["m_StageTargetList"]));
    stage.UpdateGenerateList(ReadKinds(json["m_GeneratePieceList"]));
    stage.UpdatePieceData(ReadBoard(json["m_PieceData"], NullEntry::IsFreeSlot));
    stage.UpdateDifficultyLevel(ReadEnum(json["m_DifficultyLevel"], DifficultyLevel::Empty));
    stage.UpdateMemo(json["m_Memo"].asString());
    return stage;
}

std::string WriteStage(const StageData& stage, JsonStyle style) {
    Json json;
    json.Set("m_TurnCount", stage.turnCount());
    json.Set("m_StageTargetList", stage.hasTargetList() ? WriteTargets(stage.stageTargetList()) : Json());
    json.Set("m_GeneratePieceList", WriteKinds(stage.generatePieceList()));
    json.Set("m_PieceData", WriteBoard(stage.pieceData(), style));
    json.Set("m_DifficultyLevel", NameOf(stage.difficultyLevel()));
    // An empty memo is stored as null rather than as an empty string.
    json.Set("m_Memo", stage.memo().empty() ? Json() : Json(stage.memo()));
    return Dump(json, style);
}

// The values already in puzzle serve as fallbacks for most members, so what the caller put there
// before the call matters when keys are missing.
void ReadPuzzle(std::string_view text, PuzzleData& puzzle) {
    const Json json = ParseObject(text);
    puzzle.stageNum = json["stageNum"].asInt(puzzle.stageNum);
    puzzle.difficultyLevel = ReadEnum(json["difficultyLevel"], puzzle.difficultyLevel);
    puzzle.turnCount = json["turnCount"].asInt(puzzle.turnCount);
    puzzle.coinCount = json["coinCount"].asInt(puzzle.coinCount);
    // Without its targets, a puzzle would count as cleared at once.
    if (json["stageTargetList"].isNull()) throw JsonError("the target list is missing");
    puzzle.stageTargetList = ReadTargets(json["stageTargetList"]);
    // Without the key, the board already in puzzle stays. With it, the whole board is replaced,
    // and only after ReadBoard has succeeded.
    if (json.contains("pieceList")) puzzle.pieceList = ReadBoard(json["pieceList"], NullEntry::IsFault);
    // Replaces a list only when its key is present; an empty array therefore clears the list,
    // while a missing key keeps it.
    const auto readKinds = [&json](std::string_view key, std::vector<PieceType>& kinds) {
        if (json.contains(key)) kinds = ReadKinds(json[key]);
    };
    readKinds("generatePieceList", puzzle.generatePieceList);
    readKinds("reserveGeneratePieceList", puzzle.reserveGeneratePieceList);
    readKinds("reserveUseItemList", puzzle.reserveUseItemList);
    readKinds("reserveStreakItemList", puzzle.reserveStreakItemList);
    puzzle.endTutorial = json["endTutorial"].asBool(puzzle.endTutorial);
    if (const Json& fee = json["fee"]; fee.isObject()) puzzle.fee = ReadFee(fee);
    // Unlike the fee, which stays when its key is missing, the charges are always emptied first.
    // WritePuzzle leaves the key out when there are none, so its absence has to mean an empty
    // list.
    puzzle.charges.clear();
    const Json& charges = json["charges"];
    for (const Json& charge : charges.isArray() ? charges.items() : Json::Items()) {
        // A numeric "continues" marks the charge as a continue and is tested first, so an entry
        // that also has "item" is still a continue and its item is ignored.
        if (charge["continues"].isNumber()) {
            puzzle.charges.push_back(
                {.number = charge["number"].asInt(0), .continues = charge["continues"].asInt(0), .isContinue = true});
            continue;
        }
        const int item = charge["item"].asInt(-1);
        // Only the board's own items are used on it.
        if (item < static_cast<int>(LogItemId::ItemHammer) || item > static_cast<int>(LogItemId::ItemShuffle))
            throw JsonError("an unknown item is charged");
        puzzle.charges.push_back({charge["number"].asInt(0), static_cast<LogItemId>(item)});
    }
}

std::string WritePuzzle(const PuzzleData& puzzle, JsonStyle style) {
    Json json;
    json.Set("stageNum", puzzle.stageNum);
    json.Set("difficultyLevel", NameOf(puzzle.difficultyLevel));
    json.Set("turnCount", puzzle.turnCount);
    json.Set("coinCount", puzzle.coinCount);
    json.Set("stageTargetList", WriteTargets(puzzle.stageTargetList));
    json.Set("pieceList", WriteBoard(puzzle.pieceList, style));
    json.Set("generatePieceList", WriteKinds(puzzle.generatePieceList));
    json.Set("reserveGeneratePieceList", WriteKinds(puzzle.reserveGeneratePieceList));
    json.Set("reserveUseItemList", WriteKinds(puzzle.reserveUseItemList));
    json.Set("reserveStreakItemList", WriteKinds(puzzle.reserveStreakItemList));
    json.Set("endTutorial", puzzle.endTutorial);
    // A fee whose number is 0 or less is not written at all, even if it has items.
    if (puzzle.fee.number > 0) json.Set("fee", WriteFee(puzzle.fee));
    if (!puzzle.charges.empty()) {
        json.Set("charges", Json::ArrayOf(puzzle.charges, [](const ItemCharge& charge) {
                     // Writes either "continues" or "item", never both, since ReadPuzzle tells the
                     // two sorts of charge apart by that key. The item is stored as its LogItemId
                     // number, so those values belong to the file format.
                     if (charge.isContinue)
                         return Json::Object({{"number", charge.number}, {"continues", charge.continues}});
                     return Json::Object({{"number", charge.number}, {"item", static_cast<int>(charge.item)}});
                 }));
    }
    return Dump(json, style);
}

} // namespace Orlep::Puzzle
