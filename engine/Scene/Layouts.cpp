/*
 * Builds node trees from expanded layout elements. Instantiate gets an element from LayoutFiles,
 * and Build makes its node and calls Fill, which runs the registered steps and calls Build again
 * for the children. The element types in m_Types are also read by the thread that prepares files,
 * so changes to them wait until that thread is idle. Animations are stored on the element itself,
 * read either ahead by that thread or at the first build.
 */
#include "engine/Scene/Layouts.h"

#include "engine/Scene/AnimationSet.h"
#include "engine/Scene/Animator.h"
#include "engine/Scene/LayoutFiles.h"
#include "engine/Scene/SceneElements.h"
#include "engine/Scene/World.h"

#include <algorithm>

namespace Engine {

namespace {

bool IsState(const LayoutElement& element) {
    return element.tag() == "State";
}

bool HasAnimations(const LayoutElement& element) {
    return element.Has("states") || std::ranges::any_of(element.children(), IsState);
}

} // namespace

Layouts::Layouts(IAssets& assets, const SpriteCatalog& sprites) : m_Sprites(sprites) {
    m_Files = std::make_unique<LayoutFiles>(
        assets,
        [this](std::string_view tag) {
            const auto type = m_Types.find(tag);
            if (type == m_Types.end()) return LayoutFiles::TagKind::Unknown;
            return type->second.readsChildren ? LayoutFiles::TagKind::Table : LayoutFiles::TagKind::Element;
        },
        [this](const LayoutElement& expanded) { ReadAnimationsBelow(expanded); });
    // Comes after m_Files is made, because Register calls Settle on it.
    RegisterSceneElements(*this);
}

// The other thread reads the element types, which go before the files do.
Layouts::~Layouts() {
    m_Files->Settle();
}

Node& Layouts::Instantiate(std::string_view name, Node& parent) {
    const LayoutElement& element = m_Files->Expanded(name);
    // An "active" attribute on the root decides whether the new tree starts active; without one it
    // does.
    return Build(element, parent, element.Get("active", true));
}

void Layouts::Prepare(std::initializer_list<std::string_view> names) {
    m_Files->Prepare(names);
}

void Layouts::Prepare(std::span<const std::string_view> names) {
    m_Files->Prepare(names);
}

bool Layouts::IsReady(std::string_view name) {
    return m_Files->IsReady(name);
}

// Ends with an active node; the element's own "active" is not consulted here.
Node& Layouts::Instantiate(const LayoutElement& element, Node& parent) {
    return Build(element, parent, true);
}

Node& Layouts::Build(const LayoutElement& element, Node& parent, bool active) {
    if (parent.destroyed()) element.Fail("it cannot be built in " + parent.Describe() + ", which has been destroyed");
    // Inactive until it is whole, so that no hook sees half a tree.
    Node& node = *new Node(parent.world(), element.Get("name", element.tag()));
    node.m_ActiveSelf = false;
    node.m_Element = &element;
    node.SetParent(parent);
    try {
        // A fault in a child passes through the Build of each ancestor, and each destroys its own
        // node on the way out.
        Fill(node, element);
    } catch (const LayoutError&) {
        node.Destroy();
        throw;
    } catch (const std::exception& error) {
        node.Destroy();
        // Other exceptions gain the place of the element they came from. A LayoutError is passed
        // on as it is.
        element.Fail(error.what());
    }
    node.SetActive(active);
    return node;
}

// The order matters to registered types: attribute steps run after the type's build, and its
// finish runs once the children and the animator are in place.
void Layouts::Fill(Node& node, const LayoutElement& element) {
    const auto found = m_Types.find(element.tag());
    if (found == m_Types.end()) element.Fail("there is no such element or fragment");
    const ElementType& type = found->second;

    ReadPlacement(node, element);
    if (type.build) type.build(node, element);
    // Steps run in the order they were registered, not the order in which the file gives the
    // attributes.
    for (const auto& [name, step] : m_AttributeSteps)
        if (element.Has(name)) step(node, element);
    ReadAppearance(node, element);

    if (!type.readsChildren) {
        // A type can direct its children to an inner node instead of its own.
        Node& content = type.content ? type.content(node) : node;
        for (const LayoutElement& child : element.children())
            if (!IsState(child)) Build(child, content, child.Get("active", true));
    }
    AddAnimator(node, element);
    if (type.finish) type.finish(node, element);
    // Last, so that each step above has had its chance to read its attributes.
    element.RejectUnreadAttributes();
}

void Layouts::AddAnimator(Node& node, const LayoutElement& element) {
    if (!HasAnimations(element)) return;
    // Read once and shared by the nodes built from this element. It is still null if the file was
    // not prepared ahead or its states were faulty; reading then throws here, inside Build, which
    // reports the fault.
    if (!element.m_Animations) element.m_Animations = ReadAnimations(element, node.world().sprites());
    node.Add<Animator>(element.m_Animations);
}

// Runs on the thread that prepares layouts, on a file that the game's thread cannot see yet. It visits the elements
// that `Fill` builds, and leaves a fault in a state for the build to report where it stands.
void Layouts::ReadAnimationsBelow(const LayoutElement& element) const {
    if (HasAnimations(element)) {
        try {
            element.m_Animations = ReadAnimations(element, m_Sprites);
        } catch (const std::exception&) {
            element.m_Animations = nullptr;
        }
    }
    const auto type = m_Types.find(element.tag());
    // Fill leaves the children of such a type to the type itself, so the walk stops too. The
    // element's own animations are read before this check, as Fill gives it an animator all the
    // same.
    if (type != m_Types.end() && type->second.readsChildren) return;
    for (const LayoutElement& child : element.children())
        if (!IsState(child)) ReadAnimationsBelow(child);
}

bool Layouts::Has(std::string_view name) {
    return m_Files->Has(name);
}

std::vector<std::string> Layouts::names() {
    return m_Files->names();
}

void Layouts::Define(std::string name, std::string xml) {
    m_Files->Define(std::move(name), std::move(xml));
}

const Theme& Layouts::theme() {
    return m_Files->theme();
}

// The other thread reads the elements while it prepares a file.
void Layouts::Register(std::string tag, ElementType type) {
    m_Files->Settle();
    // A tag that is registered again replaces the earlier type.
    m_Types[std::move(tag)] = std::move(type);
}

void Layouts::RegisterAttribute(std::string name, ElementType::Step step) {
    // Needs no Settle, since preparing a file reads m_Types but not these steps. A name registered
    // twice runs both steps.
    m_AttributeSteps.emplace_back(std::move(name), std::move(step));
}

} // namespace Engine
