/*
 * Indexes the layout files by bare name, parses each on first use and keeps both its source and
 * its expanded form. Data goes from XML text through XmlReader to a source element, then through
 * LayoutExpander to an expanded one, and File points to both. The game's thread and the preparing
 * thread share this path, so m_Guard is held to look up and to store but released for the slow
 * work between. The theme has to be loaded before a layout is expanded, and Define drops every
 * expansion.
 */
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

// Converts the text of one file to elements. A reader serves a single pass, since its line count
// only moves forward.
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
        // Taken before the children are converted: a parent starts ahead of them, and LineAt
        // cannot go back.
        element.m_Line = LineAt(xml.offset_debug());
        element.m_Theme = &m_Theme;
        for (const pugi::xml_attribute& attribute : xml.attributes()) {
            // pugixml keeps repeated attributes, so they have to be caught here.
            if (element.Has(attribute.name())) element.Fail("'" + std::string(attribute.name()) + "' is given twice");
            element.Add({attribute.name(), attribute.value()});
        }
        for (const pugi::xml_node& child : xml.children()) {
            // By default pugixml drops blank text and XML comments, so what fails here is real
            // text or CDATA.
            if (child.type() != pugi::node_element) element.Fail("text belongs in an attribute");
            element.m_Children.push_back(Convert(child));
        }
        return element;
    }

    /// Offsets come in rising order, so the count goes on from the last.
    int LineAt(std::ptrdiff_t offset) {
        // An offset below the last one, such as the -1 pugixml gives when it knows none, is raised
        // to it, so the line stays as it was.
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

LayoutFiles::LayoutFiles(const IAssets& assets, Classifier classify, Finisher finish)
    : m_Assets(assets),
      m_Classify(std::move(classify)),
      m_Finish(std::move(finish)),
      m_Preparer(
          m_Guard, [this](const std::string& name) { return ExpandAhead(name); },
          [this](const std::string& name, LayoutElement expanded) {
              Keep(m_Files.find(name)->second, std::move(expanded));
          }) {
    for (const std::string& path : assets.List("layouts")) {
        if (!path.ends_with(Extension)) continue;
        // For "layouts/menu/Shop.xml" the last slash is at 12, so start is 13 and 21 - 13 - 4
        // leaves the 4 letters of "Shop". Without a slash, npos + 1 wraps to 0 and the name starts
        // the path.
        const std::size_t start = path.rfind('/') + 1;
        m_Files[path.substr(start, path.size() - start - Extension.size())].paths.push_back(path);
    }
}

// The file is read and parsed without the lock, so that neither thread holds the other up while it reads.
const LayoutElement* LayoutFiles::FindSource(std::string_view name) {
    std::unique_lock lock(m_Guard);
    const auto found = m_Files.find(name);
    if (found == m_Files.end()) return nullptr;
    File& file = found->second;
    if (file.source) return file.source;
    if (file.paths.size() > 1) throw LayoutError(file.paths[0] + " and " + file.paths[1] + " have the same name");
    // Path and text are copied because the entry may not be read once the lock is released.
    std::string path = file.paths.front();
    std::optional<std::string> text = file.text;
    lock.unlock();

    XmlReader reader(path, text ? std::move(*text) : m_Assets.Read(path), m_Theme);
    LayoutElement source = reader.Read();
    lock.lock();
    // The other thread may have parsed the same file meanwhile. The first result stays, as its
    // address may be in use already; a deque does not move its elements when it grows.
    if (!file.source) file.source = &m_Elements.emplace_back(std::move(source));
    return file.source;
}

const LayoutElement& LayoutFiles::Expanded(std::string_view name) {
    std::unique_lock lock(m_Guard);
    const auto found = m_Files.find(name);
    if (found != m_Files.end()) {
        File& file = found->second;
        // After this the file is either expanded or this thread's to expand. An expansion that
        // failed ahead left nothing behind, so it is done again below and its fault reaches the
        // caller.
        m_Preparer.Withdraw(name, lock);
        if (file.expanded) return *file.expanded;
    }
    lock.unlock();

    const LayoutElement* source = FindSource(name);
    if (!source) throw LayoutError("There is no layout file " + std::string(name) + std::string(Extension));
    theme();
    LayoutElement expanded = LayoutExpander(*this).ExpandFile(name, *source);
    lock.lock();
    return Keep(m_Files.find(name)->second, std::move(expanded));
}

const LayoutElement& LayoutFiles::Keep(File& file, LayoutElement expanded) {
    if (!file.expanded) file.expanded = &m_Elements.emplace_back(std::move(expanded));
    return *file.expanded;
}

void LayoutFiles::Prepare(std::span<const std::string_view> names) {
    // The theme is the game thread's to load: every expansion reads it.
    theme();
    // Locked only now, because theme() can reach FindSource, which locks the same non-recursive
    // mutex.
    const std::scoped_lock lock(m_Guard);
    for (const std::string_view name : names) {
        const auto found = m_Files.find(name);
        if (found != m_Files.end() && !found->second.expanded) m_Preparer.Ask(name);
    }
}

bool LayoutFiles::IsReady(std::string_view name) {
    const std::scoped_lock lock(m_Guard);
    const auto found = m_Files.find(name);
    return found != m_Files.end() && found->second.expanded;
}

void LayoutFiles::Settle() {
    std::unique_lock lock(m_Guard);
    m_Preparer.Settle(lock);
}

// A fault is the build's to report, where the file is used: here it only means that the file is not made ready.
std::optional<LayoutElement> LayoutFiles::ExpandAhead(const std::string& name) {
    try {
        const LayoutElement* source = FindSource(name);
        if (!source) return std::nullopt;
        LayoutElement expanded = LayoutExpander(*this).ExpandFile(name, *source);
        // Runs before the element is handed over to be kept, while no other thread can reach it.
        m_Finish(expanded);
        return expanded;
    } catch (...) {
        return std::nullopt;
    }
}

const Theme& LayoutFiles::theme() {
    if (m_ThemeLoaded) return m_Theme;
    // Emptied in place, since elements hold a pointer to this object. This also clears what a
    // failed load left, as the flag is set only at the end.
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
    // Parses each file that is not a theme to learn its root tag, so a broken file makes this
    // throw. The lock is left to FindSource.
    for (const auto& [name, file] : m_Files)
        if (!IsTheme(name) && FindSource(name)->tag() != "Fragment") names.push_back(name);
    return names;
}

void LayoutFiles::Define(std::string name, std::string xml) {
    Settle();
    const std::scoped_lock lock(m_Guard);
    // Replaces the whole entry, so the old source goes too and the next FindSource parses the new
    // text.
    m_Files[name] = {.paths = {name + std::string(Extension)}, .text = std::move(xml)};
    if (IsTheme(name)) m_ThemeLoaded = false;
    // Any other file may use this one or the theme. Only the pointers are cleared: the old
    // elements stay in m_Elements for those who still refer to them.
    for (auto& [other, file] : m_Files) file.expanded = nullptr;
}

} // namespace Engine
