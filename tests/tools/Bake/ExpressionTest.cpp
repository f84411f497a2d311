/*
 * Checks the small expression language of the art sources, both alone and inside braces in a text.
 * Results are compared as text, so the cases also fix how numbers and colours are written.
 */
#include "tools/Bake/Expression.h"
#include "tools/Bake/System.h"

#include <gmock/gmock.h>

namespace Bake {
namespace {

// The value of c is the name of another variable, so a colour may take two steps to find: c, then
// red, then #ff0000.
const Scope Values{.variables = {{"hp", "3"}, {"side", "Left"}, {"red", "#ff0000"}, {"c", "red"}, {"order", "2"}}};

TEST(ArtExpression, Evaluates) {
    // Some results are easy to get wrong: a remainder keeps the sign of its left side, "or" yields
    // the operand itself and not 1, and pick counts from 0 and wraps, so 4 among three choices is
    // the second.
    const std::pair<const char*, const char*> cases[] = {
        {"1 + 2*hp - 4/8", "6.5"},
        {"10 - 3 - 2", "5"},
        {"-(hp + 1)%3", "-1"},
        {"-0", "0"},
        {"hp >= 3 and side == 'Left'", "1"},
        {"hp lt 3 or order", "2"},
        {"hp == 1 ? 'a' : hp == 3 ? 'b' : 'c'", "b"},
        {"pick(4, 'a', 'b', 'c')", "b"},
        {"in(side, 'Right', 'Left')", "1"},
        {"pad(hp, 3)", "003"},
        {"mix(c, #00f, .5)", "#800080"},
        {"light(c, 1)", "#ffffff"},
        {"dark(#888, .5)", "#444444"},
        {"rand(7, 2, 9) == rand(7, 2, 9) and rand(7) != rand(8)", "1"},
    };
    for (const auto& [expression, value] : cases) EXPECT_EQ(Evaluate(expression, Values), value) << expression;
    EXPECT_EQ(Interpolate("Wall_{hp - 1}{side}", Values), "Wall_2Left");
}

TEST(ArtExpression, RefusesWhatItCannotRead) {
    for (const char* text : {"{hq}", "{1 +}", "{(1}", "{1 2}", "{side*2}", "{1/0}", "{dark(side)}", "{max(1)}",
                             "{blend(1)}", "{'open}", "{hp"})
        EXPECT_THROW(Interpolate(text, Values), Error) << text;
}

} // namespace
} // namespace Bake
