/*
 * Translates one attribute of the art sources into plain SVG on a target element. Paints are tried
 * first, because they take the raw source and may evaluate it as an expression. Other values have
 * their braces filled in and are then split up, renamed or passed through. Transforms add up on
 * the target while Set replaces an earlier value, so the order of the calls matters.
 */
#include "tools/Bake/Shorthand.h"

#include "tools/Bake/System.h"

#include <fmt/core.h>

namespace Bake {

namespace {

/// The value of a paint attribute, which is an expression without its braces.
std::string Paint(std::string_view source, const Scope& scope) {
    // A reference or a text with braces is filled in as it stands. Anything else is evaluated
    // whole.
    const bool literal = source.starts_with("url(") || source.find('{') != std::string_view::npos;
    const std::string value = literal ? Interpolate(source, scope) : Evaluate(source, scope);
    return value == "none" || value.starts_with("url(") ? value : scope.ToColor(value).ToText();
}

// Deals a list of numbers out to the named attributes in turn. Names past the end of the list stay
// unset: a box of "0 0 40 20" gets no rx, and a fifth number would set it.
void Spread(pugi::xml_node target, const std::vector<std::string>& names, const std::string& list, size_t least) {
    const std::vector<double> values = Numbers(list);
    if (values.size() < least || values.size() > names.size())
        throw Error(fmt::format("\"{}\" has the wrong count of numbers for <{}>", list, target.name()));
    for (size_t index = 0; index < values.size(); ++index) Set(target, names[index], ToText(values[index]));
}

// Appends, so that `at` and `transform` on one element combine in the order they are written, the
// first outermost.
void AddTransform(pugi::xml_node target, const std::string& transform) {
    Set(target, "transform", target.attribute("transform").value() + transform + " ");
}

// Takes x, y, scale and turn, in that order: "10 20 2 90" gives translate(10 20) rotate(90)
// scale(2). SVG applies the rightmost first, so the element is scaled and turned about its own
// origin before it is moved.
std::string Placement(const std::string& list) {
    const std::vector<double> values = Numbers(list);
    if (values.size() < 2) throw Error("\"at\" needs x and y");
    return fmt::format("translate({} {}) rotate({}) scale({})", values[0], values[1], values.size() > 3 ? values[3] : 0,
                       values.size() > 2 ? values[2] : 1);
}

// Returns false, with the target untouched, for a name that is no paint.
bool WritePaint(pugi::xml_node target, const std::string& name, std::string_view source, const Scope& scope) {
    if (name == "fill" || name == "stroke" || name == "stop-color") {
        Set(target, name, Paint(source, scope));
    } else if (name == "line") {
        Set(target, "fill", "none");
        Set(target, "stroke", Paint(source, scope));
    } else if (name == "flat" || name == "soft" || name == "ball" || name == "tube") {
        const std::string color = Paint(source, scope);
        Set(target, "fill", CallFunction(name, {color}, scope));
        // An outline set earlier is kept, and a `stroke` that comes later replaces this edge.
        if (!target.attribute("stroke")) Set(target, "stroke", CallFunction("edge", {color}, scope));
    } else {
        return false;
    }
    return true;
}

} // namespace

void WriteAttribute(pugi::xml_node target, std::string_view name, std::string_view source, const Scope& scope) {
    if (WritePaint(target, std::string(name), source, scope)) return;
    const std::string value = Interpolate(source, scope);
    const bool isCircle = std::string_view(target.name()) == "circle";

    if (name == "box")
        Spread(target, {"x", "y", "width", "height", "rx"}, value, 4);
    else if (name == "c" && isCircle)
        Spread(target, {"cx", "cy", "r"}, value, 3);
    else if (name == "c")
        Spread(target, {"cx", "cy", "rx", "ry"}, value, 4);
    else if (name == "at")
        AddTransform(target, Placement(value));
    else if (name == "transform")
        AddTransform(target, value);
    else if (name == "sw")
        Set(target, "stroke-width", value);
    else if (name == "dash")
        Set(target, "stroke-dasharray", value);
    else if (name == "o")
        Set(target, "opacity", value);
    else if (name == "fx")
        Set(target, "filter", IsTrue(value) ? fmt::format("url(#{})", value) : "none");
    else
        Set(target, std::string(name), value);
}

void Set(pugi::xml_node target, const std::string& name, const std::string& value) {
    pugi::xml_attribute attribute = target.attribute(name.c_str());
    if (!attribute) attribute = target.append_attribute(name.c_str());
    attribute.set_value(value.c_str());
}

} // namespace Bake
