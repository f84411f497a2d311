#pragma once

#include "engine/Scene/Theme.h"

#include <deque>
#include <functional>

namespace Engine {

class IAssets;

/// Finds, parses and keeps the layout files. Elements stay where they are for as long as this lives.
class LayoutFiles {
public:
    /// How the expansion must treat an element's name.
    enum class TagKind { Unknown, Element, Table };
    using Classifier = std::function<TagKind(std::string_view tag)>;

    LayoutFiles(const IAssets& assets, Classifier classify);

    /// The file as it is written, or null.
    const LayoutElement* FindSource(std::string_view name);
    /// The file ready to build.
    const LayoutElement& Expanded(std::string_view name);
    const Theme& theme();
    TagKind Classify(std::string_view tag) const { return m_Classify(tag); }

    bool Has(std::string_view name) const { return m_Files.contains(name); }
    std::vector<std::string> names();
    void Define(std::string name, std::string xml);

private:
    struct File {
        std::vector<std::string> paths; ///< More than one is a fault, reported when the name is used.
        std::optional<std::string> text;
        const LayoutElement* source = nullptr;
        const LayoutElement* expanded = nullptr;
    };
    class XmlReader;

    void AddToTheme(std::string_view name);

    const IAssets& m_Assets;
    Classifier m_Classify;
    std::map<std::string, File, std::less<>> m_Files;
    std::deque<LayoutElement> m_Elements;
    Theme m_Theme;
    bool m_ThemeLoaded = false;
};

} // namespace Engine
