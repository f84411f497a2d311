#pragma once

#include "engine/Core/AheadWorker.h"
#include "engine/Scene/Theme.h"

#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <span>

namespace Engine {

class IAssets;

/// Finds, parses and keeps the layout files. Elements stay where they are for as long as this lives.
///
/// Files named ahead are read and expanded on a thread of their own, which also runs `finish` on each, and the game's
/// thread then finds them ready. The two share the files under a lock that neither holds while it reads or expands.
class LayoutFiles {
public:
    /// How the expansion must treat an element's name.
    enum class TagKind { Unknown, Element, Table };
    using Classifier = std::function<TagKind(std::string_view tag)>;
    using Finisher = std::function<void(const LayoutElement& expanded)>;

    LayoutFiles(const IAssets& assets, Classifier classify, Finisher finish);
    LayoutFiles(const LayoutFiles&) = delete;
    LayoutFiles& operator=(const LayoutFiles&) = delete;

    /// The file as it is written, or null.
    const LayoutElement* FindSource(std::string_view name);
    /// The file ready to build. One that is being prepared is waited for; one that waits its turn is expanded here.
    const LayoutElement& Expanded(std::string_view name);
    /// Begins to expand the files on the other thread, unless they are ready, on their way or unknown. A fault in one
    /// is left for `Expanded` to report.
    void Prepare(std::span<const std::string_view> names);
    /// Whether the file has been expanded.
    bool IsReady(std::string_view name);
    const Theme& theme();
    TagKind Classify(std::string_view tag) const { return m_Classify(tag); }

    bool Has(std::string_view name) const { return m_Files.contains(name); }
    std::vector<std::string> names();
    void Define(std::string name, std::string xml);
    /// Drops the files that wait to be prepared and waits for the one in hand, before what they depend on changes.
    void Settle();

private:
    struct File {
        std::vector<std::string> paths; ///< More than one is a fault, reported when the name is used.
        std::optional<std::string> text;
        const LayoutElement* source = nullptr;
        const LayoutElement* expanded = nullptr;
    };
    class XmlReader;

    void AddToTheme(std::string_view name);
    /// Keeps the first expansion of the file that arrives. Called with the lock held.
    const LayoutElement& Keep(File& file, LayoutElement expanded);
    std::optional<LayoutElement> ExpandAhead(const std::string& name);

    const IAssets& m_Assets;
    Classifier m_Classify;
    Finisher m_Finish;
    /// Its keys change only in `Define`, which settles first.
    std::map<std::string, File, std::less<>> m_Files;
    std::deque<LayoutElement> m_Elements;
    Theme m_Theme;
    bool m_ThemeLoaded = false;

    /// Guards each file's source and expansion, the elements, and what waits to be prepared.
    std::mutex m_Guard;
    /// Last, so that it ends first: it drops the files that wait and waits for the one in hand.
    AheadWorker<LayoutElement> m_Preparer;
};

} // namespace Engine
