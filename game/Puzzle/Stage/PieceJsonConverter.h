#pragma once

#include "engine/Core/Json.h"
#include "game/Data/EnumName.h"
#include "game/Puzzle/Pieces/IPiece.h"

namespace Orlep::Puzzle {

/// One layer entry of a stage file or of the suspend file.
class PieceJsonConverter {
public:
    /// Null for null and for an object without members. The piece is not initialised.
    static PiecePtr ReadJson(const Engine::Json& json);
    static Engine::Json WriteJson(const IPiece& piece);
    /// Only what building a board reads, and of that only what differs from the class's defaults.
    static Engine::Json WriteCompactJson(const IPiece& piece);
};

/// Accepts a member's name or its number.
template <NamedEnum Enum>
Enum ReadEnum(const Engine::Json& json, Enum fallback) {
    if (json.isNull()) return fallback;
    const std::optional<Enum> value =
        json.isString() ? MemberNamed<Enum>(json.asString()) : static_cast<Enum>(json.asInt());
    if (!value || !IsMember(*value)) throw Engine::JsonError("the enumeration has no member " + json.Dump());
    return *value;
}

std::vector<PieceType> ReadKinds(const Engine::Json& json);
Engine::Json WriteKinds(std::span<const PieceType> kinds);

} // namespace Orlep::Puzzle
