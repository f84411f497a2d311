/*
 * Works layout sources into final elements: it drops those whose conditions fail, substitutes
 * variables, unrolls Repeat, fills Slot and puts the content of a file where a tag names one.
 * Expand recurses with a Scope that holds the variables, the content given to the current fragment
 * and whether a table lies around. The use of a fragment is expanded first, with its children, and
 * is then merged into the root that the fragment yields. Finish comes last for a layout, so that
 * styles fill only what nothing else has set.
 */
#include "engine/Scene/LayoutExpander.h"

#include "engine/Scene/LayoutFiles.h"

#include <algorithm>

namespace Engine {

namespace {

/// Fragments or styles nested deeper than this contain themselves.
constexpr int MaxDepth = 32;

// Judges text whose variables are already replaced: "3 == 3" holds and "a != a" does not. Without
// a comparison, anything but an empty text, "false" and "0" holds.
bool Holds(std::string_view condition) {
    for (const std::string_view comparison : {"==", "!="}) {
        if (const std::size_t at = condition.find(comparison); at != std::string_view::npos)
            return (Trimmed(condition.substr(0, at)) == Trimmed(condition.substr(at + 2))) == (comparison == "==");
    }
    return !condition.empty() && condition != "false" && condition != "0";
}

/// Elements that are read by the element or the theme round them, and are no nodes.
bool IsDescription(std::string_view tag) {
    // These tags are not looked up as files in Expand either, and ExpandFragment does not name
    // them after one.
    constexpr std::string_view Tags[] = {"State",  "Track", "Event", "Emit",  "Transition",
                                         "States", "Style", "Color", "Layers"};
    return std::ranges::find(Tags, tag) != std::end(Tags);
}

} // namespace

LayoutElement LayoutExpander::ExpandFile(std::string_view name, const LayoutElement& source) {
    // The file is expanded as if an empty element with its name had used it, so its root gets a
    // name and overrides in the same way as a nested fragment.
    LayoutElement use = EmptyLike(source);
    use.m_Tag = name;
    Elements expanded;
    ExpandFragment(std::move(use), source, expanded);
    // A condition at the root can leave nothing, and a Repeat there can leave several.
    if (expanded.size() != 1) source.Fail("a layout must come to one element");
    Finish(expanded.front(), true);
    return std::move(expanded.front());
}

std::vector<LayoutElement> LayoutExpander::ExpandTheme(const LayoutElement& source) {
    Elements entries;
    // The empty scope has no content, so a Slot in a theme fails.
    ExpandChildren(source, {}, entries);
    for (LayoutElement& entry : entries)
        if (entry.m_Tag == "States") Finish(entry, false);
    // Without styles, Finish leaves any "style" attribute in place and only removes blank
    // attributes, here and in the children.
    return entries;
}

void LayoutExpander::ExpandChildren(const LayoutElement& source, const Scope& scope, Elements& out) {
    for (const LayoutElement& child : source.m_Children) Expand(child, scope, out);
}

void LayoutExpander::Expand(const LayoutElement& source, const Scope& scope, Elements& out) {
    // Checked on the source before the substitution, so the other attributes of a dropped element
    // are not evaluated.
    if (!IsKept(source, scope.variables)) return;
    LayoutElement element = Substituted(source, scope.variables);
    if (element.m_Tag == "Repeat") return ExpandRepeat(element, source, scope, out);
    if (element.m_Tag == "Slot") return ExpandSlot(element, source, scope, out);

    const LayoutFiles::TagKind kind = m_Files.Classify(element.m_Tag);
    Scope inner = scope;
    // Holds for everything below the table, where an unknown tag is kept as it is and not sought
    // as a file.
    inner.inTable = scope.inTable || kind == LayoutFiles::TagKind::Table;
    // The children are expanded in the scope of the place where they are written, before the
    // fragment that takes them is opened. They therefore see the variables there and not the
    // fragment's parameters.
    ExpandChildren(source, inner, element.m_Children);

    const bool mayBeFile = kind == LayoutFiles::TagKind::Unknown && !scope.inTable && !IsDescription(element.m_Tag);
    if (const LayoutElement* file = mayBeFile ? m_Files.FindSource(element.m_Tag) : nullptr)
        ExpandFragment(std::move(element), *file, out);
    else
        out.push_back(std::move(element));
}

// The scope is a copy, so the loop variables end with the repeat. `source` is passed along because
// `repeat` holds only substituted attributes, and the children must be expanded anew in each
// round.
void LayoutExpander::ExpandRepeat(const LayoutElement& repeat, const LayoutElement& source, Scope scope,
                                  Elements& out) {
    const auto items = repeat.Find<std::vector<std::string>>("each");
    const int count = items ? static_cast<int>(items->size()) : repeat.Require<int>("count");
    const int first = repeat.Get("from", 0);
    const auto counter = repeat.Get<std::string>("var", "i");
    const auto item = repeat.Get<std::string>("as", "item");
    const auto slot = repeat.Find<std::string>("slot");
    // With "each" given, "count" is not asked for, so a Repeat that has both fails here.
    repeat.RejectUnreadAttributes();

    const std::size_t start = out.size();
    for (int index = 0; index < count; ++index) {
        // With from 1 and "a,b" for each, the rounds see 1 with a and 2 with b. A count of zero or
        // less gives no elements.
        scope.variables[counter] = std::to_string(first + index);
        if (items) scope.variables[item] = (*items)[index];
        ExpandChildren(source, scope, out);
    }
    // Only what this repeat has added is sent on; elements that were in `out` before keep their
    // slots.
    if (slot) SendToSlot(std::span(out).subspan(start), *slot);
}

void LayoutExpander::ExpandSlot(const LayoutElement& slot, const LayoutElement& source, const Scope& scope,
                                Elements& out) {
    const auto name = slot.Get<std::string>("name", "");
    const auto onward = slot.Find<std::string>("slot");
    slot.RejectUnreadAttributes();
    if (!scope.content) slot.Fail("a theme has no slots");

    const std::size_t start = out.size();
    // The content is taken out and what does not belong here is put back, so each element goes to
    // the first slot that matches it. Elements without a slot attribute match the slot without a
    // name.
    for (LayoutElement& given : std::exchange(*scope.content, {})) {
        // States animate the fragment as a whole, so they stay behind for its root.
        const bool belongsHere = given.Get<std::string>("slot", "") == name && given.m_Tag != "State";
        // The attribute has served its purpose; left in place, it would ask for a slot again in a
        // fragment further out.
        if (belongsHere) Take(given, "slot");
        (belongsHere ? out : *scope.content).push_back(std::move(given));
    }
    // The slot's own children are the default, used only when nothing was given for it.
    if (out.size() == start) ExpandChildren(source, scope, out);
    if (onward) SendToSlot(std::span(out).subspan(start), *onward);
}

void LayoutExpander::SendToSlot(std::span<LayoutElement> elements, const std::string& slot) {
    for (LayoutElement& element : elements) element.Set({"slot", slot});
}

void LayoutExpander::ExpandFragment(LayoutElement use, const LayoutElement& file, Elements& out) {
    if (++m_Depth > MaxDepth) use.Fail("the fragment contains itself");
    // The new scope starts without the caller's variables, so a fragment sees only its parameters.
    // Its content points into `use`, whose children the slots remove as they take them.
    Scope scope{.content = &use.m_Children};
    const std::size_t first = out.size();
    if (file.m_Tag == "Fragment") {
        for (const LayoutElement::Attribute& parameter : file.m_Attributes) {
            const std::optional<std::string> given = Take(use, parameter.name);
            // Parameters are settled in their written order, so a default may refer to an earlier
            // one. Take removes each from the use, so that it is not also set on the root below.
            scope.variables[parameter.name] = given ? *given : ValueOf(file, parameter.value, scope.variables);
        }
        ExpandChildren(file, scope, out);
    } else {
        Expand(file, scope, out);
    }
    --m_Depth;
    // When conditions have dropped the whole fragment, the attributes and children of its use go
    // with it.
    if (out.size() == first) return;

    // The first element is the root that receives what the use gives; any others stay beside it as
    // they are.
    LayoutElement& root = out[first];
    // A root that is itself a fragment's use has that fragment's name, which gives way to the outer one.
    if (!IsDescription(root.m_Tag) && (!root.Has("name") || root.m_NamedAfterFile)) {
        root.Set({"name", use.m_Tag});
        root.m_NamedAfterFile = true;
    }
    // A half goes before its pair, so the fragment's own halves would silently beat the pair that the use gives.
    for (const auto& [pair, half] : {std::pair{"size", "width"}, {"size", "height"}, {"pos", "x"}, {"pos", "y"}})
        if (use.Has(pair)) std::erase_if(root.m_Attributes, [&](const auto& own) { return own.name == half; });
    for (const LayoutElement::Attribute& attribute : use.m_Attributes) Override(root, attribute);
    if (!use.m_Attributes.empty()) root.m_UsedAt = use.m_File + ":" + std::to_string(use.m_Line);
    // What no slot has taken becomes children of the root, after its own. An element that still
    // names a slot asked for one that the fragment lacks.
    for (LayoutElement& rest : use.m_Children) {
        if (const auto slot = rest.Find<std::string>("slot")) rest.Fail(use.m_Tag + " has no slot '" + *slot + "'");
        root.m_Children.push_back(std::move(rest));
    }
}

// Styles and states are appended instead of replaced: "a" in the fragment and "b" in the use give
// "a b", where b is the stronger style. A name given by the use is no longer the file's, so an
// outer fragment will not replace it.
void LayoutExpander::Override(LayoutElement& root, const LayoutElement::Attribute& attribute) {
    const bool addsUp = attribute.name == "style" || attribute.name == "states";
    const std::string before = addsUp ? root.Get<std::string>(attribute.name, "") + " " : "";
    root.Set({attribute.name, before + attribute.value});
    if (attribute.name == "name") root.m_NamedAfterFile = false;
}

bool LayoutExpander::IsKept(const LayoutElement& source, const LayoutVariables& variables) {
    return Holds(ValueOf(source, source.Get<std::string>("if", "true"), variables)) &&
           !Holds(ValueOf(source, source.Get<std::string>("unless", "false"), variables));
}

std::string LayoutExpander::ValueOf(const LayoutElement& source, std::string_view text,
                                    const LayoutVariables& variables) {
    try {
        return Substitute(text, variables);
    } catch (const std::invalid_argument& error) {
        source.Fail(error.what());
    }
}

LayoutElement LayoutExpander::EmptyLike(const LayoutElement& source) {
    LayoutElement element;
    element.m_Tag = source.m_Tag;
    element.m_File = source.m_File;
    element.m_Line = source.m_Line;
    element.m_Theme = source.m_Theme;
    return element;
}

// The conditions are left out, since IsKept has judged them and they would otherwise be reported
// as unknown. The copies start with clear read marks.
LayoutElement LayoutExpander::Substituted(const LayoutElement& source, const LayoutVariables& variables) {
    LayoutElement element = EmptyLike(source);
    for (const LayoutElement::Attribute& attribute : source.m_Attributes)
        if (attribute.name != "if" && attribute.name != "unless")
            element.Add({attribute.name, ValueOf(source, attribute.value, variables)});
    return element;
}

std::optional<std::string> LayoutExpander::Take(LayoutElement& element, std::string_view name) {
    std::optional<std::string> value = element.Find<std::string>(name);
    std::erase_if(element.m_Attributes, [name](const auto& attribute) { return attribute.name == name; });
    return value;
}

void LayoutExpander::Finish(LayoutElement& element, bool withStyles) {
    if (withStyles)
        if (const std::optional<std::string> styles = Take(element, "style")) ApplyStyles(element, *styles, 0);
    // Runs after the styles, so a blank attribute first keeps a style from setting it and then
    // vanishes, which leaves the reader's fallback. Parameters may be blank and stay.
    std::erase_if(element.m_Attributes, [](const LayoutElement::Attribute& attribute) {
        return attribute.value.empty() && !attribute.name.starts_with("param.");
    });
    // What lies inside a table is not touched, so its rows keep their blank attributes.
    if (m_Files.Classify(element.m_Tag) == LayoutFiles::TagKind::Table) return;
    for (LayoutElement& child : element.m_Children) Finish(child, withStyles);
}

void LayoutExpander::ApplyStyles(LayoutElement& element, const std::string& names, int depth) {
    if (depth > MaxDepth) element.Fail("the style '" + names + "' contains itself");
    std::vector<std::string_view> list = SplitList(names, ' ');
    // Whatever is set first stays, so the strongest goes first.
    std::ranges::reverse(list);
    for (const std::string_view name : list) {
        const LayoutElement* style = element.theme().FindStyle(name);
        if (!style) element.Fail("the theme has no style '" + std::string(name) + "'");
        for (const LayoutElement::Attribute& attribute : style->m_Attributes) {
            // A style's name is its own, and the styles it builds on are followed below, so
            // neither is copied to the element.
            const bool isOwn = attribute.name == "name" || attribute.name == "style";
            const bool isSet =
                std::ranges::count(element.m_Attributes, attribute.name, &LayoutElement::Attribute::name) > 0;
            // A style may serve several kinds of element, so what one of them does not read is no fault.
            if (!isOwn && !isSet) element.Add({attribute.name, attribute.value, LayoutElement::ReadMark(true)});
        }
        // The styles beneath this one come before the next in the list: with "a b", what b
        // inherits still beats a. An empty text gives an empty list, which ends the recursion.
        ApplyStyles(element, style->Get<std::string>("style", ""), depth + 1);
    }
}

} // namespace Engine
