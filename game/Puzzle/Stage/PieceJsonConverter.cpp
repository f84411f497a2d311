/*
 * Converts a single piece between its object and its JSON entry. Reading makes the default piece
 * of the stored kind and then lays the stored members over it, with extra ones for grouped pieces.
 * Writing has a full form and a compact one, which share the step for the members of a group.
 * ReadKinds and WriteKinds do the same for plain lists of kinds.
 */
#include "game/Puzzle/Stage/PieceJsonConverter.h"

#include "game/Puzzle/Pieces/BlockPieces.h"
#include "game/Puzzle/Pieces/ConnectedPieces.h"
#include "game/Puzzle/Pieces/PieceFactory.h"
#include "game/Puzzle/Pieces/PlainPieces.h"

#include <algorithm>

namespace Orlep::Puzzle {

using Engine::Json;

namespace {

// Far above any real delay, and low enough to count on from.
constexpr int LongestDelay = 1000;

PiecePosition ReadPosition(const Json& json) {
    return {json["x"].asInt(), json["y"].asInt()};
}

// The stage's file is written at every turn with every piece of the board, so the members of its objects are made in
// place: a braced list would copy each of them once more.
Json WritePosition(PiecePosition position) {
    Json::Members members;
    members.reserve(2);
    members.emplace_back("x", position.x);
    members.emplace_back("y", position.y);
    return Json::Object(std::move(members));
}

// Keeps the cells of the path in file order and forces the delay into 0 to LongestDelay: 5000
// becomes 1000, and -3 becomes 0.
FallInfo ReadFallInfo(const Json& json) {
    FallInfo fall;
    for (const Json& cell : json["path"].items()) fall.path.push_back(ReadPosition(cell));
    fall.SetDelay(std::clamp(json["delay"].asInt(), 0, LongestDelay));
    return fall;
}

// The keys "from" and "to" are always null, and ReadFallInfo takes nothing from them.
Json WriteFallInfo(const FallInfo& fall) {
    Json::Members members;
    members.reserve(4);
    members.emplace_back("from", nullptr);
    members.emplace_back("to", nullptr);
    members.emplace_back("path", Json::ArrayOf(fall.path, WritePosition));
    members.emplace_back("delay", fall.delay());
    return Json::Object(std::move(members));
}

// As gives null when the piece is not of the asked type, so each line applies only to pieces that
// have the member. One piece can match several of them.
void ReadGroupMembers(const Json& json, GroupedPiece& piece) {
    piece.SetParentId(json["m_ParentId"].asString());
    if (auto* connected = piece.As<IConnectPiece>()) connected->position = ReadPosition(json["position"]);
    if (auto* treasure = piece.As<TreasureParentPiece>()) treasure->SetImageName(json["m_ImageName"].asString());
    if (auto* mixAll = piece.As<MixAllParentPiece>())
        mixAll->RestoreDamageTypeHistory(ReadKinds(json["damageTypeHistory"]));
}

// Both writers call this, so the parent's id and the treasure's picture also appear in the compact
// form. The position and the damage history are added by WriteJson alone.
void WriteAuthoredGroupMembers(const IPiece& piece, Json& json) {
    if (const auto* grouped = piece.As<GroupedPiece>()) json.Set("m_ParentId", grouped->parentId());
    if (const auto* treasure = piece.As<TreasureParentPiece>()) json.Set("m_ImageName", treasure->imageName());
}

} // namespace

PiecePtr PieceJsonConverter::ReadJson(const Json& json) {
    if (json.members().empty()) return nullptr;
    PiecePtr piece = PieceFactory::CreateDefault(ReadEnum(json["pieceType"], PieceType::None));
    // Returns before any other member is read, so whatever else an empty entry stores is ignored.
    // A missing pieceType is read as None.
    if (piece->isEmpty()) return EmptyPiece::Written();

    piece->SetId(PieceId::Parse(json["id"].asString()));
    piece->SetSubType(ReadEnum(json["subType"], piece->subType()));
    // The fallback is the hp that the default piece of this kind already has, which lets
    // WriteCompactJson leave that value out.
    piece->SetHp(json["hp"].asInt(piece->hp()));
    piece->SetEnableMove(json["enableMove"].asBool(true));
    piece->SetEnableFall(json["enableFall"].asBool(true));
    piece->SetMoving(json["isMoving"].asBool());
    piece->fallInfo = ReadFallInfo(json["fallInfo"]);
    if (auto* grouped = piece->As<GroupedPiece>()) ReadGroupMembers(json, *grouped);
    return piece;
}

Json PieceJsonConverter::WriteJson(const IPiece& piece) {
    // Counts the emplace_back calls below, to avoid regrowth. Update it with them; the members set
    // afterwards are not included.
    constexpr std::size_t Fields = 11;
    Json::Members members;
    members.reserve(Fields);
    members.emplace_back("id", piece.id().empty() ? Json() : Json(piece.id().ToString()));
    members.emplace_back("pieceType", NameOf(piece.pieceType()));
    members.emplace_back("subType", NameOf(piece.subType()));
    // ReadJson does not read targetType, eraseType, layer or childType, so editing them in a file
    // does not change the piece that is loaded.
    members.emplace_back("targetType", NameOf(piece.targetType()));
    members.emplace_back("eraseType", NameOf(piece.eraseType()));
    members.emplace_back("layer", NameOf(piece.layer()));
    members.emplace_back("hp", piece.hp());
    members.emplace_back("enableMove", piece.enableMove());
    members.emplace_back("enableFall", piece.enableFall());
    members.emplace_back("isMoving", piece.isMoving());
    members.emplace_back("fallInfo", WriteFallInfo(piece.fallInfo));
    Json json = Json::Object(std::move(members));
    WriteAuthoredGroupMembers(piece, json);
    if (const auto* connected = piece.As<IConnectPiece>()) json.Set("position", WritePosition(connected->position));
    if (const auto* parent = piece.As<IParentPiece>()) json.Set("childType", NameOf(parent->childType()));
    if (const auto* mixAll = piece.As<MixAllParentPiece>())
        json.Set("damageTypeHistory", WriteKinds(mixAll->damageTypeHistory()));
    return json;
}

Json PieceJsonConverter::WriteCompactJson(const IPiece& piece) {
    Json json = Json::Object({{"pieceType", NameOf(piece.pieceType())}});
    if (piece.subType() != PieceType::Empty) json.Set("subType", NameOf(piece.subType()));
    // Builds a default piece only to compare hp. If the default is 1, a piece with hp 3 stores it
    // and a piece with hp 1 does not.
    if (piece.hp() != PieceFactory::CreateDefault(piece.pieceType())->hp()) json.Set("hp", piece.hp());
    WriteAuthoredGroupMembers(piece, json);
    return json;
}

// Order and duplicates are kept. A null entry becomes None, while an unknown name makes ReadEnum
// throw.
std::vector<PieceType> ReadKinds(const Json& json) {
    std::vector<PieceType> kinds;
    for (const Json& kind : json.items()) kinds.push_back(ReadEnum(kind, PieceType::None));
    return kinds;
}

Json WriteKinds(std::span<const PieceType> kinds) {
    return Json::ArrayOf(kinds, NameOf<PieceType>);
}

} // namespace Orlep::Puzzle
