#pragma once

#include "engine/Core/Format.h"
#include "engine/Core/Log.h"
#include "game/Data/EnumName.h"

namespace Orlep::Puzzle {

/// Engine::Format, with kinds written by name and with cells and ids in their text form.
template <typename... Arguments>
std::string Describe(std::string_view pattern, const Arguments&... arguments) {
    const auto toArgument = []<typename Value>(const Value& value) -> Engine::FormatArgument {
        if constexpr (NamedEnum<Value>)
            return NameOf(value);
        else if constexpr (requires { value.ToString(); })
            return value.ToString();
        else
            return value;
    };
    return Engine::Format(pattern, toArgument(arguments)...);
}

/// Builds the line only when the debug log is on.
template <typename... Arguments>
void LogDebug(Engine::ILog& log, std::string_view pattern, const Arguments&... arguments) {
    if (!log.debugEnabled()) return;
    if constexpr (sizeof...(arguments) == 0)
        log.Debug(pattern);
    else
        log.Debug(Describe(pattern, arguments...));
}

} // namespace Orlep::Puzzle
