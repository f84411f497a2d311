/*
 * Links nodes into a tree, switches them on and off, and ends them, telling their components as it
 * goes. A parent owns its children until Destroy hands the top of the destroyed branch to the
 * world; the nodes below stay linked to it. Moves pass through SetParent and Detach, and activity
 * through RefreshActive, which joins a node's own flag with its parent's. Visible changes reach
 * the world and the draw order through MarkChanged. Component hooks may alter the tree during a
 * walk, so loops that run them copy the list or go by index.
 */
#include "engine/Scene/Node.h"

#include "engine/Scene/DrawOrder.h"
#include "engine/Scene/Graphic.h"
#include "engine/Scene/Theme.h"
#include "engine/Scene/World.h"

#include <algorithm>

namespace Engine {

Node::Node(World& world, std::string name) : Owner(world.loop()), m_World(world), m_Name(std::move(name)) {
    ++m_World.m_NodeCount;
}

Node::~Node() {
    DropComponents();
    for (const Node* child : m_Children) delete child;
    --m_World.m_NodeCount;
}

void Node::DropComponents() {
    // A component may refer to those attached before it, and to its descendants.
    while (!m_Components.empty()) {
        // Held in a local, the component dies at the end of the pass, after the list has let go of
        // it. Its destructor therefore never finds itself among the node's components.
        const auto last = std::move(m_Components.back());
        m_Components.pop_back();
    }
}

std::string Node::path() const {
    // The root's name is left out: B under A under the root gives "A/B". Only the root itself, or
    // a node without a parent, gives its bare name.
    return m_Parent && m_Parent != &m_World.root() ? m_Parent->path() + "/" + m_Name : m_Name;
}

std::string Node::Describe() const {
    return "'" + path() + "'" + (m_Element ? " (" + m_Element->file() + ")" : "");
}

const LayoutElement& Node::RequireElement() const {
    if (!m_Element) throw LayoutError(Describe() + " does not come from a layout");
    return *m_Element;
}

void Node::MarkChanged() {
    m_World.MarkChanged();
    m_Drawn.changedAt = m_World.m_DrawOrder->listing();
    NoteChangeBelow();
}

void Node::NoteChangeBelow() {
    // Every node above one that has noted the listing has noted it too, so the walk up stops at the first that has. The
    // node itself always notes it, since it may just have come from elsewhere.
    const std::uint64_t listing = m_World.m_DrawOrder->listing();
    m_Drawn.belowChangedAt = listing;
    for (Node* node = m_Parent; node && node->m_Drawn.belowChangedAt != listing; node = node->m_Parent)
        node->m_Drawn.belowChangedAt = listing;
}

Node& Node::AddChild(std::string name) {
    Node& child = *new Node(m_World, std::move(name));
    // SetParent enters the child in the list that owns it. If this node is already destroyed, the
    // child is destroyed at once instead and passes to the world, so the returned reference still
    // points to a node.
    child.SetParent(*this);
    return child;
}

Node& Node::Instantiate(Node& parent) const {
    return m_World.layouts().Instantiate(RequireElement(), parent);
}

void Node::SetParent(Node& parent) {
    if (m_Destroyed) return;
    // Checked before anything is detached, so a refused move leaves the tree as it was. The node
    // counts as inside itself, so it cannot be its own parent either.
    if (parent.IsInside(*this)) throw std::logic_error(Describe() + " cannot be put inside itself");
    if (parent.m_Destroyed) return Destroy();
    // Leaving the old parent first keeps the node in one list at a time. Given the parent it
    // already has, it moves to the end.
    Detach();
    m_Parent = &parent;
    parent.m_Children.push_back(this);
    MarkChanged();
    // Units are settled before the resize hooks, which may ask for sizes, and activity comes after
    // both, so that components start in their new surroundings.
    RefreshSpace();
    if (stretches()) NotifyResized();
    RefreshActive();
    parent.NotifyChildrenChanged();
}

void Node::SetParentInPlace(Node& parent) {
    const Affine before = localToWorld();
    const Vec2 place = worldPosition();
    SetParent(parent);
    if (m_Destroyed) return;
    const Affine after = localToWorld();
    // A determinant is a ratio of areas, so its root is a ratio of lengths. Going from a parent
    // scaled by 2 to one scaled by 0.5 gives 4 / 0.25 = 16, and the scale is multiplied by 4. A
    // new determinant of zero has no such ratio, and the scale is left alone.
    if (after.determinant() != 0) SetScale(m_Scale * std::sqrt(std::abs(before.determinant() / after.determinant())));
    SetWorldPosition(place);
}

void Node::Detach() {
    Node* parent = std::exchange(m_Parent, nullptr);
    if (!parent) return;
    std::erase(parent->m_Children, this);
    // Where its part lay among the old parent's says nothing of where it lies among another's, which may have been
    // listed in the same walk: its part is walked afresh wherever it goes.
    m_Drawn.partOf = 0;
    MarkChanged();
    // The parent link is already cut, so MarkChanged cannot walk up from here. The old parent has
    // to be noted separately.
    parent->NoteChangeBelow();
    parent->NotifyChildrenChanged();
}

int Node::siblingIndex() const {
    if (!m_Parent) return 0;
    return static_cast<int>(std::ranges::find(m_Parent->m_Children, this) - m_Parent->m_Children.begin());
}

void Node::SetSiblingIndex(int index) {
    if (!m_Parent) return;
    std::vector<Node*>& siblings = m_Parent->m_Children;
    const int before = siblingIndex();
    // The index counts places among the other siblings, hence the removal first. In A, B, C,
    // moving A to 2 leaves B, C and then gives B, C, A. The clamp turns MoveToFront's 3 into 2
    // here.
    std::erase(siblings, this);
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
    if (siblingIndex() != before) MarkChanged();
    m_Parent->NotifyChildrenChanged();
}

void Node::MoveToFront() {
    if (m_Parent) SetSiblingIndex(static_cast<int>(m_Parent->m_Children.size()));
}

bool Node::IsInside(const Node& ancestor) const {
    return this == &ancestor || (m_Parent && m_Parent->IsInside(ancestor));
}

Node* Node::Find(std::string_view path) const {
    if (path.empty()) return const_cast<Node*>(this);
    const std::size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    const std::string_view rest = slash == std::string_view::npos ? "" : path.substr(slash + 1);

    // A search by levels: children wait in the list behind all nodes nearer to the start, so the
    // nearest match wins. When the rest of the path is not below one match, the search goes on to
    // the next.
    std::vector<Node*> candidates = m_Children;
    for (std::size_t next = 0; next < candidates.size(); ++next) {
        const Node* candidate = candidates[next];
        if (candidate->m_Name == first)
            if (Node* found = candidate->Find(rest)) return found;
        candidates.insert(candidates.end(), candidate->m_Children.begin(), candidate->m_Children.end());
    }
    // Last of all the node's own name may be the first part, so "A/B" also works when asked of A
    // itself.
    return m_Name == first ? Find(rest) : nullptr;
}

Node& Node::Require(std::string_view path) const {
    Node* found = Find(path);
    if (!found) throw LayoutError("There is no node '" + std::string(path) + "' in " + Describe());
    return *found;
}

void Node::Destroy() {
    if (m_Destroyed) return;
    std::vector<Node*> all;
    MarkDestroyed(all);
    // The root is not handed over. For others this comes before the hooks, while the parent still
    // lists the node; Detach at the end takes it off that list, and until then hooks can still
    // reach the parent.
    if (this != &m_World.root()) m_World.m_Destroyed.emplace_back(this);

    // Every task ends before any hook runs, so that no hook can wake one in a half-destroyed tree.
    std::vector<Component*> components;
    for (Node* node : all)
        for (const auto& component : node->m_Components) components.push_back(component.get());
    for (Component* component : components) component->End();
    for (Node* node : all) node->End();
    for (Component* component : components) component->RefreshRunning();
    for (Component* component : components) m_World.Guard(component->node(), [component] { component->OnDestroy(); });
    Detach();
}

void Node::MarkDestroyed(std::vector<Node*>& all) {
    m_Destroyed = true;
    m_ActiveInHierarchy = false;
    if (m_Alive) *m_Alive = false;
    all.push_back(this);
    for (Node* child : m_Children)
        if (!child->m_Destroyed) child->MarkDestroyed(all);
}

void Node::DestroyChildren() {
    // Each Destroy removes the child from the list, so the loop needs a copy.
    for (Node* child : std::vector(m_Children)) child->Destroy();
}

std::shared_ptr<const bool> Node::aliveFlag() const {
    // Made when first asked for, and shared, so a holder can still read it after the node is
    // freed. Asked of a destroyed node, it starts out false.
    if (!m_Alive) m_Alive = std::make_shared<bool>(!m_Destroyed);
    return m_Alive;
}

void Node::SetActive(bool active) {
    if (m_ActiveSelf == active) return;
    m_ActiveSelf = active;
    MarkChanged();
    RefreshActive();
    if (m_Parent) m_Parent->NotifyChildrenChanged();
}

void Node::RefreshActive() {
    const bool active = m_ActiveSelf && !m_Destroyed && (!m_Parent || m_Parent->m_ActiveInHierarchy);
    // Descendants depend on this result alone and on their own flags, so when it has not changed
    // the whole branch can be skipped.
    if (active == m_ActiveInHierarchy) return;
    m_ActiveInHierarchy = active;
    // Children first: a view's OnEnable finds its parts ready. Hooks may change both lists.
    for (Node* child : std::vector(m_Children)) child->RefreshActive();
    for (std::size_t index = 0; index < m_Components.size(); ++index) m_Components[index]->RefreshRunning();
}

void Node::Attach(std::unique_ptr<Component> component) {
    Component& added = *component;
    if (auto* graphic = dynamic_cast<Graphic*>(&added)) {
        // Thrown before the component is stored, so the second graphic is freed and the node keeps
        // its first.
        if (m_Graphic) throw LayoutError(Describe() + " already draws something");
        m_Graphic = graphic;
    }
    if (auto* area = dynamic_cast<TouchArea*>(&added)) m_TouchArea = area;
    m_Components.push_back(std::move(component));
    added.m_Attached = true;
    MarkChanged();
    if (m_Destroyed) added.End();
    added.RefreshRunning();
}

void Node::NotifyChildrenChanged() {
    for (std::size_t index = 0; index < m_Components.size() && !m_Destroyed; ++index)
        m_Components[index]->OnChildrenChanged();
}

void Node::NotifyResized() {
    for (std::size_t index = 0; index < m_Components.size() && !m_Destroyed; ++index) m_Components[index]->OnResized();
    // Children whose anchors coincide take no size from the parent, so neither they nor anything
    // below them needs telling.
    for (std::size_t index = 0; index < m_Children.size(); ++index)
        if (m_Children[index]->stretches()) m_Children[index]->NotifyResized();
}

void Node::SetSortingLayer(std::string_view layer) {
    const std::optional<int> index = m_World.layouts().theme().FindLayer(layer);
    if (!index) throw LayoutError(Describe() + ": the theme has no sorting layer '" + std::string(layer) + "'");
    Change(m_SortingLayer, index);
}

void Node::SetSorting(std::string_view layer, int order) {
    // The layer goes first because an unknown one throws, and then the order is still untouched.
    SetSortingLayer(layer);
    SetSortingOrder(order);
}

void Node::ClearSorting() {
    Change(m_SortingLayer, std::optional<int>());
    Change(m_SortingOrder, std::optional<int>());
}

const std::string& Node::sortingLayer() const {
    if (!m_SortingLayer && !coversScreen() && m_Parent) return m_Parent->sortingLayer();
    const Theme& theme = m_World.layouts().theme();
    return theme.layers()[m_SortingLayer.value_or(coversScreen() ? theme.canvasLayer() : theme.worldLayer())];
}

int Node::sortingOrder() const {
    if (m_SortingOrder) return *m_SortingOrder;
    // Orders do not pass into a group: in a group of order 5, a child without its own order has 0.
    return m_Parent && !m_Parent->m_SortingGroup && !coversScreen() ? m_Parent->sortingOrder() : 0;
}

} // namespace Engine
