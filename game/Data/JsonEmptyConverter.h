#pragma once

#include "engine/Core/Json.h"

#include <stdexcept>
#include <string_view>

namespace Orlep {

/// A JSON converter that declines every type, so that whatever it stands for is mapped field by field.
struct JsonEmptyConverter {
    static constexpr bool canRead = false;
    static constexpr bool canWrite = false;

    static constexpr bool CanConvert(std::string_view /*typeName*/) { return false; }
    [[noreturn]] static void ReadJson(const Engine::Json& /*json*/) { throw std::logic_error("Not implemented"); }
    [[noreturn]] static Engine::Json WriteJson() { throw std::logic_error("Not implemented"); }
};

} // namespace Orlep
