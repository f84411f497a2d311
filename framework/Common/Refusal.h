#pragma once

#include "engine/Core/TypeName.h"
#include "framework/Common/Corvane.h"

#include <stdexcept>
#include <string>

namespace Corvane {

/// The name of a class without its namespace, as a refusal names it.
template <class Self>
std::string ClassNameOf() {
    const std::string_view name = Engine::TypeName<Self>();
    return std::string(name.substr(name.rfind(':') + 1));
}

/// The bare Open of a presenter or a view that cannot open without its data.
template <class Self>
[[noreturn]] Task<> RefuseOpenWithoutArguments(const Self&) {
    throw std::logic_error(ClassNameOf<Self>() + ".Open() requires arguments.");
}

} // namespace Corvane
