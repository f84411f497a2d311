#pragma once

#include "engine/Scene/LayoutElement.h"
#include "engine/Scene/LayoutVariables.h"

#include <span>

namespace Engine {

class LayoutFiles;

/// Turns a file as it is written into plain elements: works in fragments, slots, repeats, conditions and styles.
class LayoutExpander {
public:
    explicit LayoutExpander(LayoutFiles& files) : m_Files(files) {}

    LayoutElement ExpandFile(std::string_view name, const LayoutElement& source);
    /// The entries of a theme. Their styles are left for the elements that use them.
    std::vector<LayoutElement> ExpandTheme(const LayoutElement& source);

private:
    using Elements = std::vector<LayoutElement>;

    struct Scope {
        LayoutVariables variables;
        Elements* content = nullptr; ///< What the fragment was given and no slot has taken yet.
        bool inTable = false;
    };

    void Expand(const LayoutElement& source, const Scope& scope, Elements& out);
    void ExpandChildren(const LayoutElement& source, const Scope& scope, Elements& out);
    void ExpandRepeat(const LayoutElement& repeat, const LayoutElement& source, Scope scope, Elements& out);
    void ExpandSlot(const LayoutElement& slot, const LayoutElement& source, const Scope& scope, Elements& out);
    void ExpandFragment(LayoutElement use, const LayoutElement& file, Elements& out);
    static void SendToSlot(std::span<LayoutElement> elements, const std::string& slot);
    static bool IsKept(const LayoutElement& source, const LayoutVariables& variables);
    static std::string ValueOf(const LayoutElement& source, std::string_view text, const LayoutVariables& variables);
    static LayoutElement EmptyLike(const LayoutElement& source);
    static LayoutElement Substituted(const LayoutElement& source, const LayoutVariables& variables);
    static void Override(LayoutElement& root, const LayoutElement::Attribute& attribute);
    static std::optional<std::string> Take(LayoutElement& element, std::string_view name);

    void Finish(LayoutElement& element, bool withStyles);
    static void ApplyStyles(LayoutElement& element, const std::string& names, int depth);

    LayoutFiles& m_Files;
    int m_Depth = 0;
};

} // namespace Engine
