/*
 * Implements CallFunction, which finds a function by name in a fixed table and hands it the
 * argument texts wrapped in a Call. The Call converts an argument only when the function reads it,
 * so a missing one is reported at that moment and an optional one can fall back to a default.
 * Every function returns text, as the language has no other values. The gradient functions also
 * have a side effect: they add markup to the scope's gradients and return a url(#id) reference to
 * it.
 */
#include "tools/Bake/Expression.h"
#include "tools/Bake/System.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <random>

namespace Bake {

namespace {

constexpr double RadiansPerDegree = std::numbers::pi / 180;
constexpr double EdgeDarkness = 0.46;

/// The arguments of one call, read as the types that the function wants.
struct Call {
    // Both members are references, so a Call must not outlive the CallFunction that made it.
    const std::vector<std::string>& arguments;
    const Scope& scope;

    const std::string& text(size_t index) const {
        if (index >= arguments.size()) throw Error("an argument is missing");
        return arguments[index];
    }
    double number(size_t index) const { return ToNumber(text(index)); }
    // The fallback stands in only for an argument that was left out; one that is present is read
    // as it is.
    double number(size_t index, double fallback) const { return index < arguments.size() ? number(index) : fallback; }
    Color color(size_t index) const { return scope.ToColor(text(index)); }
};

std::string Stop(double offset, const Color& color, double opacity = 1) {
    return fmt::format(R"(<stop offset="{}" stop-color="{}" stop-opacity="{}"/>)", ToText(offset), color.ToText(),
                       ToText(opacity));
}

/// One stop for each argument, evenly spaced. "none" fades its neighbour out.
std::string EvenStops(const Call& call) {
    // With one argument this is 1, so the loop asks for a second one and text() throws instead of
    // the offset dividing by zero. With none, text(0) throws at once.
    const size_t last = std::max<size_t>(call.arguments.size() - 1, 1);
    std::string stops;
    for (size_t index = 0; index <= last; ++index) {
        const bool clear = call.text(index) == "none";
        // A transparent stop still needs a colour, since the blend passes through it. It takes the
        // one before it, or the one after it when it comes first: (red, none) runs from opaque red
        // to red at opacity 0.
        const size_t neighbour = index == 0 ? 1 : index - 1;
        stops += Stop(double(index) / double(last), call.color(clear ? neighbour : index), clear ? 0 : 1);
    }
    return stops;
}

std::string Gradient(const Call& call, std::string_view kind, std::string_view geometry, std::string_view stops) {
    if (call.scope.gradients == nullptr) throw Error("a gradient can be made only inside a sprite");
    // The number is the count before insertion, giving gradient0, gradient1 and so on. This stays
    // unique only while nothing is erased from the map. Asking twice for the same gradient makes
    // two entries.
    const std::string id = fmt::format("gradient{}", call.scope.gradients->size());
    call.scope.gradients->emplace(
        id, fmt::format(R"(<{0}Gradient id="{1}" {2}>{3}</{0}Gradient>)", kind, id, geometry, stops));
    return fmt::format("url(#{})", id);
}

// The centre lies up and to the left of the shape's middle, so the light spot sits there and the
// far edge falls darkest.
std::string Ball(const Call& call) {
    const Color base = call.color(0);
    return Gradient(call, "radial", R"(cx=".36" cy=".28" r=".85")",
                    Stop(0, base.Lighter(0.5)) + Stop(0.55, base) + Stop(1, base.Darker(0.2)));
}

// The end point x2=0, y2=1 turns the blend downwards; SVG's default runs from left to right.
std::string Soft(const Call& call) {
    const Color base = call.color(0);
    return Gradient(call, "linear", R"(x2="0" y2="1")", Stop(0, base.Lighter(0.2)) + Stop(1, base.Darker(0.09)));
}

// Empty geometry keeps SVG's left-to-right default, so the highlight is a vertical band at 0.28 of
// the width.
std::string Tube(const Call& call) {
    const Color base = call.color(0);
    return Gradient(call, "linear", "",
                    Stop(0, base) + Stop(0.28, base.Lighter(0.4)) + Stop(0.6, base) + Stop(1, base.Darker(0.2)));
}

/// star(points, outer radius, inner radius, rounding): a path around the origin with a tip at the top.
std::string Star(const Call& call) {
    // Tips and notches alternate: 5 points give 10 corners, 36 degrees apart. A fraction in the
    // number of points is dropped.
    const int corners = 2 * static_cast<int>(call.number(0));
    // Halved because two corners share each edge: at a rounding of 1 both curves meet in its
    // middle, and at 0 the corners stay sharp.
    const double rounding = call.number(3, 0) / 2;
    const auto corner = [&](int index) {
        // Even corners take the outer radius. Index -1 also works, as -1 % 2 is -1 and so selects
        // the inner one. Since y grows downwards in SVG, -90 degrees puts corner 0 at the top.
        return std::polar(call.number(index % 2 == 0 ? 1 : 2), (360.0 * index / corners - 90) * RadiansPerDegree);
    };
    const auto text = [](std::complex<double> point) { return ToText(point.real()) + " " + ToText(point.imag()); };
    std::string path;
    for (int index = 0; index < corners; ++index) {
        const auto tip = corner(index);
        // Draws a line to a point short of the corner, then a quadratic curve past it with the
        // corner itself as control point.
        path += fmt::format("{}{}Q{} {}", index == 0 ? 'M' : 'L', text(tip + (corner(index - 1) - tip) * rounding),
                            text(tip), text(tip + (corner(index + 1) - tip) * rounding));
    }
    return path + "Z";
}

/// rand(seed, low, high): the same number for the same arguments, on any machine.
std::string Scatter(const Call& call) {
    std::string arguments;
    // The comma keeps lists such as (1, 23) and (12, 3) from giving the same seed. The bounds are
    // part of the seed too, so changing them draws a new number.
    for (const std::string& argument : call.arguments) arguments += argument + ",";
    // The standard fixes the output of seed_seq exactly, which it does not do for its random
    // distributions.
    std::seed_seq seed(arguments.begin(), arguments.end());
    uint32_t bits = 0;
    seed.generate(&bits, &bits + 1);
    // Scales the 32 bits to a fraction from 0 up to but not including 1: bits of 2^31 give 0.5, so
    // bounds of 10 and 20 yield 15.
    return ToText(std::lerp(call.number(1, 0), call.number(2, 1), std::ldexp(bits, -32)));
}

std::string Pick(const Call& call) {
    const size_t choices = std::max<size_t>(call.arguments.size() - 1, 1);
    // The index wraps around the choices: pick(5, a, b, c) takes 5 % 3 = 2, hence c. A negative
    // index counts like its positive twin.
    return call.text(1 + static_cast<size_t>(std::abs(call.number(0))) % choices);
}

std::string IsAmong(const Call& call) {
    // The count includes the first argument itself, so more than 1 means that another equals it.
    // Texts are compared, not numbers: 1 and 1.0 differ.
    return ToText(std::count(call.arguments.begin(), call.arguments.end(), call.text(0)) > 1);
}

} // namespace

std::string CallFunction(std::string_view name, const std::vector<std::string>& arguments, const Scope& scope) {
    using Function = std::string (*)(const Call&);
    // Built once, on the first call. Entries are plain function pointers, so a lambda added here
    // cannot capture anything.
    static const std::map<std::string_view, Function> functions{
        {"abs", [](const Call& c) { return ToText(std::abs(c.number(0))); }},
        {"floor", [](const Call& c) { return ToText(std::floor(c.number(0))); }},
        {"min", [](const Call& c) { return ToText(std::min(c.number(0), c.number(1))); }},
        {"max", [](const Call& c) { return ToText(std::max(c.number(0), c.number(1))); }},
        {"sin", [](const Call& c) { return ToText(std::sin(c.number(0) * RadiansPerDegree)); }},
        {"cos", [](const Call& c) { return ToText(std::cos(c.number(0) * RadiansPerDegree)); }},
        {"pad", [](const Call& c) { return fmt::format("{:0>{}}", c.text(0), static_cast<int>(c.number(1))); }},
        {"rand", Scatter},
        {"pick", Pick},
        {"in", IsAmong},
        {"star", Star},
        {"light", [](const Call& c) { return c.color(0).Lighter(c.number(1, 0.4)).ToText(); }},
        {"dark", [](const Call& c) { return c.color(0).Darker(c.number(1, 0.2)).ToText(); }},
        {"edge", [](const Call& c) { return c.color(0).Darker(EdgeDarkness).ToText(); }},
        {"mix", [](const Call& c) { return c.color(0).Mixed(c.color(1), c.number(2, 0.5)).ToText(); }},
        {"flat", [](const Call& c) { return c.color(0).ToText(); }},
        {"ball", Ball},
        {"soft", Soft},
        {"tube", Tube},
        {"down", [](const Call& c) { return Gradient(c, "linear", R"(x2="0" y2="1")", EvenStops(c)); }},
        {"across", [](const Call& c) { return Gradient(c, "linear", "", EvenStops(c)); }},
        {"radial", [](const Call& c) { return Gradient(c, "radial", "", EvenStops(c)); }},
    };
    const auto function = functions.find(name);
    if (function == functions.end()) throw Error(fmt::format("no function is named \"{}\"", name));
    return function->second({arguments, scope});
}

} // namespace Bake
