#pragma once

#include "engine/Scene/LayoutElement.h"

#include <functional>
#include <initializer_list>
#include <map>
#include <span>

namespace Engine {

class IAssets;
class LayoutFiles;
class Node;
class SpriteCatalog;

/// How one kind of layout element becomes components. Every step is optional.
struct ElementType {
    using Step = std::function<void(Node&, const LayoutElement&)>;

    /// Runs once the node has its name and rectangle, before it has children. The node is still inactive.
    Step build;
    /// Runs when the children are there.
    Step finish;
    /// The node that receives the element's children, if not the element's own.
    std::function<Node&(Node&)> content;
    /// The children are no nodes: the steps read them from the element.
    bool readsChildren = false;
};

/// Builds nodes from the layout files (see docs/layouts.md). A file is read once, when it is first needed, or before
/// that on another thread once a screen has named it.
class Layouts {
public:
    Layouts(IAssets& assets, const SpriteCatalog& sprites);
    ~Layouts();

    /// Begins to read and expand the files, with their animations, on another thread, so that building them finds
    /// them ready. A screen names what it will build when it is asked for, and builds it frames later. Building a file
    /// that is still on its way waits for it; a fault in one is reported when it is built.
    void Prepare(std::initializer_list<std::string_view> names);
    void Prepare(std::span<const std::string_view> names);
    /// Whether the file has been read and expanded.
    bool IsReady(std::string_view name);

    /// Builds the file NAME.xml, from whichever folder of the layouts, as the last child of `parent`.
    /// A fault is a `LayoutError`, and leaves nothing behind.
    Node& Instantiate(std::string_view name, Node& parent);
    /// Builds one element again, active whatever it says.
    Node& Instantiate(const LayoutElement& element, Node& parent);

    bool Has(std::string_view name);
    /// Every file that is neither a theme nor a fragment.
    std::vector<std::string> names();
    /// Adds a file from memory, in place of any of that name.
    void Define(std::string name, std::string xml);
    const Theme& theme();

    /// Adds an element, or replaces the one of that name. A file on its way is waited for first.
    void Register(std::string tag, ElementType type);
    /// Adds an attribute that any element may have. The step runs after the element's own `build`.
    void RegisterAttribute(std::string name, ElementType::Step step);

private:
    Node& Build(const LayoutElement& element, Node& parent, bool active);
    void Fill(Node& node, const LayoutElement& element);
    void AddAnimator(Node& node, const LayoutElement& element);
    /// What building the element and those below it would read of their animations, read ahead.
    void ReadAnimationsBelow(const LayoutElement& element) const;

    const SpriteCatalog& m_Sprites;
    std::unique_ptr<LayoutFiles> m_Files;
    std::map<std::string, ElementType, std::less<>> m_Types;
    std::vector<std::pair<std::string, ElementType::Step>> m_AttributeSteps;
};

} // namespace Engine
