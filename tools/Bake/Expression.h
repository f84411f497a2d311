#pragma once

#include "tools/Bake/Color.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Bake {

/// Named values. As in XML every value is text; an operator reads it as a number where it needs one.
using Variables = std::map<std::string, std::string, std::less<>>;

/// What an expression can see and add to.
struct Scope {
    Variables variables;
    const Variables* palette = nullptr;                      ///< Looked up after the variables.
    std::map<std::string, std::string>* gradients = nullptr; ///< The markup of those asked for so far, by id.

    const std::string* Find(std::string_view name) const;
    /// From "#rrggbb", or from the name of a value that holds one.
    Color ToColor(const std::string& value) const;
};

/// The value of an expression such as `hp > 1 ? dark(red, .2) : 'none'`. `docs/art.md` has the language.
std::string Evaluate(std::string_view expression, const Scope& scope);

/// `text` with each `{expression}` replaced by its value.
std::string Interpolate(std::string_view text, const Scope& scope);

/// Calls one of the language's functions.
std::string CallFunction(std::string_view name, const std::vector<std::string>& arguments, const Scope& scope);

bool IsTrue(std::string_view value);
double ToNumber(std::string_view value);
std::string ToText(double number);
std::vector<std::string> Words(std::string_view text);
std::vector<double> Numbers(std::string_view text);

} // namespace Bake
