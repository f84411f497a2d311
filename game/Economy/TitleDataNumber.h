#pragma once

#include "engine/Core/Format.h"
#include "engine/Core/Json.h"

namespace Orlep {

/// Operators export their data from spreadsheets, so a number may also come as text, or as null for 0.
inline int ReadTitleDataNumber(const Engine::Json& value) {
    if (!value.isString()) return value.asInt();
    const auto number = Engine::ParseInt(value.asString());
    if (!number) throw Engine::JsonError(Engine::Format("\"{0}\" is not a number", value.asString()));
    return *number;
}

} // namespace Orlep
