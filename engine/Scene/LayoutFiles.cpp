#include "engine/Scene/LayoutFiles.h"

#include "engine/Scene/LayoutExpander.h"
#include "engine/Services/IAssets.h"

#include <pugixml.hpp>

#include <algorithm>

namespace Engine {

namespace {

constexpr std::string_view Extension = ".xml";

bool IsTheme(std::string_view name) {
    return name.ends_with("Theme");
}

} // namespace

class LayoutFiles::XmlReader {
public:
    XmlReader(std::string path, std::string text, const Theme& theme)
        : m_Path(std::move(path)), m_Text(std::move(text)), m_Theme(theme) {}

    LayoutElement Read() {
        pugi::xml_document document;
        const pugi::xml_parse_result result = document.load_buffer(m_Text.data(), m_Text.size());
        if (!result)
            throw LayoutError(m_Path + ":" + std::to_string(LineAt(result.offset)) + ": " + result.description());
        LayoutElement root = Convert(document.document_element());
        if (document.document_element().next_sibling()) root.Fail("a file has one root element");
        return root;
    }

private:
    LayoutElement Convert(const pugi::xml_node& xml) {
        LayoutElement element;
        element.m_Tag = xml.name();
        element.m_File = m_Path;
        element.m_Line = LineAt(xml.offset_debug());
        element.m_Theme = &m_Theme;
        for (const pugi::xml_attribute& attribute : xml.attributes()) {
            if (element.Has(attribute.name())) element.Fail("'" + std::string(attribute.name()) + "' is given twice");
            element.m_Attributes.push_back({attribute.name(), attribute.value()});
        }
        for (const pugi::xml_node& child : xml.children()) {
            if (child.type() != pugi::node_element) element.Fail("text belongs in an attribute");
            element.m_Children.push_back(Convert(child));
        }
        return element;
    }

    /// Offsets come in rising order, so the count goes on from the last.
    int LineAt(std::ptrdiff_t offset) {
        offset = std::clamp(offset, m_Counted, std::ssize(m_Text));
        m_Line += static_cast<int>(std::count(m_Text.begin() + m_Counted, m_Text.begin() + offset, '\n'));
        m_Counted = offset;
        return m_Line;
    }

    std::string m_Path;
    std::string m_Text;
    const Theme& m_Theme;
    std::ptrdiff_t m_Counted = 0;
    int m_Line = 1;
};

LayoutFiles::LayoutFiles(const IAssets& assets, Classifier classify)
    : m_Assets(assets), m_Classify(std::move(classify)) {
    for (const std::string& path : assets.List("layouts")) {
        if (!path.ends_with(Extension)) continue;
        const std::size_t start = path.rfind('/') + 1;
        m_Files[path.substr(start, path.size() - start - Extension.size())].paths.push_back(path);
    }
}

const LayoutElement* LayoutFiles::FindSource(std::string_view name) {
    const auto found = m_Files.find(name);
    if (found == m_Files.end()) return nullptr;
    File& file = found->second;
    if (file.source) return file.source;
    if (file.paths.size() > 1) throw LayoutError(file.paths[0] + " and " + file.paths[1] + " have the same name");
    XmlReader reader(file.paths.front(), file.text ? *file.text : m_Assets.Read(file.paths.front()), m_Theme);
    return file.source = &m_Elements.emplace_back(reader.Read());
}

const LayoutElement& LayoutFiles::Expanded(std::string_view name) {
    const LayoutElement* source = FindSource(name);
    if (!source) throw LayoutError("There is no layout file " + std::string(name) + std::string(Extension));
    File& file = m_Files.find(name)->second;
    if (!file.expanded) {
        theme();
        file.expanded = &m_Elements.emplace_back(LayoutExpander(*this).ExpandFile(name, *source));
    }
    return *file.expanded;
}

const Theme& LayoutFiles::theme() {
    if (m_ThemeLoaded) return m_Theme;
    m_Theme = {};
    // The main theme comes first, so that the others can build on its colours.
    if (Has("Theme")) AddToTheme("Theme");
    for (const auto& [name, file] : m_Files)
        if (IsTheme(name) && name != "Theme") AddToTheme(name);
    m_ThemeLoaded = true;
    return m_Theme;
}

void LayoutFiles::AddToTheme(std::string_view name) {
    const LayoutElement& source = *FindSource(name);
    if (source.tag() != "Theme") source.Fail("a file whose name ends in Theme must have the root <Theme>");
    for (LayoutElement& entry : LayoutExpander(*this).ExpandTheme(source)) m_Theme.Add(std::move(entry));
}

std::vector<std::string> LayoutFiles::names() {
    std::vector<std::string> names;
    for (const auto& [name, file] : m_Files)
        if (!IsTheme(name) && FindSource(name)->tag() != "Fragment") names.push_back(name);
    return names;
}

void LayoutFiles::Define(std::string name, std::string xml) {
    m_Files[name] = {.paths = {name + std::string(Extension)}, .text = std::move(xml)};
    if (IsTheme(name)) m_ThemeLoaded = false;
    for (auto& [other, file] : m_Files) file.expanded = nullptr;
}

} // namespace Engine
