#pragma once

#include <map>
#include <string>
#include <string_view>

namespace Engine {

/// The parameters of a fragment and the counters of its repeats.
using LayoutVariables = std::map<std::string, std::string, std::less<>>;

/// Replaces `$name`, `${name}`, `$(sum)` and `$$`. Throws `std::invalid_argument` for an unknown name or a bad sum.
std::string Substitute(std::string_view text, const LayoutVariables& variables);

} // namespace Engine
