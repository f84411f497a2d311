/*
 * Stores the theme's named entries and finds them again for the layouts. Add sorts each entry by
 * its tag into a table or the layer list, and the Find methods answer an unknown name with an
 * empty result, which color turns into an error.
 */
#include "engine/Scene/Theme.h"

#include <algorithm>

namespace Engine {

namespace {

template <typename T>
const T* Lookup(const std::map<std::string, T, std::less<>>& table, std::string_view name) {
    // The table's transparent comparison lets a string_view be sought without making a string. The
    // pointer returned stays valid while entries are added, as a map does not move them.
    const auto found = table.find(name);
    return found == table.end() ? nullptr : &found->second;
}

template <typename T>
void AddOnce(std::map<std::string, T, std::less<>>& table, const LayoutElement& entry, const T& value) {
    // emplace leaves an existing entry as it was, so a repeated name fails rather than replaces.
    if (!table.emplace(entry.Require<std::string>("name"), value).second) entry.Fail("the theme has this name already");
}

constexpr std::pair<std::string_view, Color> PlainColors[] = {
    {"white", Color::White()}, {"black", Color::Black()}, {"clear", Color::White().WithAlpha(0)}};

} // namespace

Color Theme::color(std::string_view name) const {
    const Color* found = FindColor(name);
    if (!found) throw LayoutError("The theme has no colour '" + std::string(name) + "'");
    return *found;
}

const Color* Theme::FindColor(std::string_view name) const {
    // Looked up first, so a theme may define its own "white".
    if (const Color* own = Lookup(m_Colors, name)) return own;
    for (const auto& [plainName, plain] : PlainColors)
        if (plainName == name) return &plain;
    return nullptr;
}

const LayoutElement* Theme::FindStyle(std::string_view name) const {
    return Lookup(m_Styles, name);
}

const LayoutElement* Theme::FindStates(std::string_view name) const {
    return Lookup(m_States, name);
}

std::optional<int> Theme::FindLayer(std::string_view name) const {
    const auto found = std::ranges::find(m_Layers, name);
    if (found == m_Layers.end()) return std::nullopt;
    // The index is the depth: in the default list "UI" is 2.
    return static_cast<int>(found - m_Layers.begin());
}

void Theme::Add(LayoutElement entry) {
    if (entry.tag() == "Color") {
        AddOnce(m_Colors, entry, entry.Require<Color>("value"));
    } else if (entry.tag() == "Style") {
        AddOnce(m_Styles, entry, entry);
    } else if (entry.tag() == "States") {
        AddOnce(m_States, entry, entry);
    } else if (entry.tag() == "Layers") {
        // Replaces the whole list, and must precede the check, which searches it.
        m_Layers = entry.Require<std::vector<std::string>>("names");
        if (!FindLayer("Default") || !FindLayer("UI")) entry.Fail("the layers must include Default and UI");
    } else {
        entry.Fail("a theme holds only Color, Style, States and Layers");
    }
}

} // namespace Engine
