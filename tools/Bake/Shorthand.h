#pragma once

#include "tools/Bake/Expression.h"

#include <pugixml.hpp>

namespace Bake {

/// Sets an attribute of `target`, spelling out a shorthand (`at`, `box`, `ball`...) as plain SVG.
void WriteAttribute(pugi::xml_node target, std::string_view name, std::string_view source, const Scope& scope);

/// Sets a plain SVG attribute, replacing an earlier value.
void Set(pugi::xml_node target, const std::string& name, const std::string& value);

} // namespace Bake
