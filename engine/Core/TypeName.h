#pragma once

#include <string_view>

namespace Engine {

/// A type's name as written in the source. It needs no more than a declaration of the type.
template <class T>
std::string_view TypeName() {
    const std::string_view signature = __PRETTY_FUNCTION__;
    const auto start = signature.find("T = ") + 4;
    return signature.substr(start, signature.find_first_of(";]", start) - start);
}

} // namespace Engine
