#pragma once

#include "engine/Scene/LayoutElement.h"

#include <map>

namespace Engine {

/// What all layouts share: colours, styles, sets of animation states and the sorting layers.
/// It is the sum of the layout files whose names end in "Theme".
class Theme {
public:
    /// An unknown name is an error.
    Color color(std::string_view name) const;

    const Color* FindColor(std::string_view name) const;
    const LayoutElement* FindStyle(std::string_view name) const;
    const LayoutElement* FindStates(std::string_view name) const;

    /// From back to front. There are always "Default", for the world, and "UI", for canvases.
    const std::vector<std::string>& layers() const { return m_Layers; }
    std::optional<int> FindLayer(std::string_view name) const;
    int worldLayer() const { return FindLayer("Default").value_or(0); }
    int canvasLayer() const { return FindLayer("UI").value_or(0); }

    /// Takes in one `<Color>`, `<Style>`, `<States>` or `<Layers>`.
    void Add(LayoutElement entry);

private:
    std::map<std::string, Color, std::less<>> m_Colors;
    std::map<std::string, LayoutElement, std::less<>> m_Styles;
    std::map<std::string, LayoutElement, std::less<>> m_States;
    std::vector<std::string> m_Layers{"Background", "Default", "UI", "FrontUI", "Overlay"};
};

} // namespace Engine
