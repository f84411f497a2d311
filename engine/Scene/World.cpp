#include "engine/Scene/World.h"

#include "engine/Scene/DrawList.h"
#include "engine/Scene/DrawOrder.h"
#include "engine/Scene/TweenState.h"
#include "engine/Services/IFonts.h"

#include <algorithm>
#include <limits>

namespace Engine {

namespace {

/// Layouts that depend on each other settle in a few passes; any that never do go on in the next frame.
constexpr int MaxLayoutPasses = 16;
/// A stage's tree of 2,000 to 3,400 nodes took 2 to 3 ms to free in one frame on a quiet machine, up to 11 on a busy
/// one; this many take a few tenths of a millisecond. No frame destroys as many, frame after frame: nothing piles up.
constexpr int NodesFreedPerFrame = 256;
constexpr int AllNodes = std::numeric_limits<int>::max();

int DepthOf(const Component* component) {
    int depth = 0;
    for (const Node* node = &component->node(); node; node = node->parent()) ++depth;
    return depth;
}

/// Whether the node is the last name of the path, and the names before it are among its ancestors, in order.
bool MatchesPath(const Node& node, std::span<const std::string_view> names) {
    if (node.name() != names.back()) return false;
    names = names.first(names.size() - 1);
    for (const Node* above = node.parent(); above && !names.empty(); above = above->parent())
        if (above->name() == names.back()) names = names.first(names.size() - 1);
    return names.empty();
}

void CollectActive(const Node& parent, std::span<const std::string_view> names, std::vector<Node*>& found) {
    for (Node* child : parent.children()) {
        if (!child->activeSelf()) continue;
        if (MatchesPath(*child, names)) found.push_back(child);
        CollectActive(*child, names, found);
    }
}

} // namespace

World::World(FrameLoop& loop, IAssets& assets, const SpriteCatalog& sprites, Random random)
    : m_Loop(loop),
      m_Sprites(sprites),
      m_Random(random),
      m_Layouts(assets, sprites),
      m_Input(*this),
      m_Tweens(std::make_unique<TweenRunner>()),
      m_DrawOrder(std::make_unique<DrawOrder>(*this)),
      m_Root(new Node(*this, "Root")) {
    m_Root->RefreshActive();
}

World::~World() {
    m_Root->DestroyChildren();
    m_Root->Destroy();
    m_Tweens->DropFinished();
    FreeDestroyed(AllNodes);
}

void World::Advance(float seconds) {
    m_Input.BeginFrame();
    RunStarts();
    m_Loop.Advance(seconds);
    RunPhase(Component::Update, &Component::OnUpdate);
    m_Tweens->Advance(seconds);
    RunPhase(Component::Animate, &Component::OnAnimate);
    RunPhase(Component::LateUpdate, &Component::OnLateUpdate);
    RunStarts();
    FlushLayout();
    m_Input.EndFrame();
    FreeDestroyed(NodesFreedPerFrame);
}

void World::Enlist(Component& component) {
    if (!component.m_Started && !std::exchange(component.m_StartQueued, true)) m_StartQueue.push_back(&component);
    for (int phase = 0; phase < Component::PhaseCount; ++phase)
        if (component.m_Wants[phase] && !std::exchange(component.m_Listed[phase], true))
            m_Phases[phase].push_back(&component);
    if (component.m_WantsLayout) QueueLayout(component);
}

void World::QueueLayout(Component& component) {
    if (!std::exchange(component.m_LayoutQueued, true)) m_LayoutQueue.push_back(&component);
}

void World::RunStarts() {
    while (!m_StartQueue.empty()) {
        for (Component* component : std::exchange(m_StartQueue, {})) {
            component->m_StartQueued = false;
            if (!component->m_Running) continue;
            component->m_Started = true;
            Guard(component->node(), [component] { component->OnStart(); });
        }
    }
}

void World::RunPhase(Component::Phase phase, void (Component::*hook)()) {
    RunStarts();
    std::vector<Component*>& listed = m_Phases[phase];
    // Those that join during the phase wait for the next frame.
    for (std::size_t index = 0, count = listed.size(); index < count; ++index) {
        Component* component = listed[index];
        if (component->m_Running && component->m_Started) Guard(component->node(), [&] { (component->*hook)(); });
    }
    std::erase_if(listed, [phase](Component* component) {
        component->m_Listed[phase] = component->m_Running && component->m_Wants[phase];
        return !component->m_Listed[phase];
    });
}

void World::FlushLayout() {
    if (std::exchange(m_LayingOut, true)) return;
    for (int pass = 0; pass < MaxLayoutPasses && !m_LayoutQueue.empty(); ++pass) {
        std::vector<Component*> due = std::exchange(m_LayoutQueue, {});
        std::ranges::stable_sort(due, {}, DepthOf);
        for (Component* component : due) {
            component->m_LayoutQueued = false;
            if (!component->m_Running) continue;
            component->m_WantsLayout = false;
            Guard(component->node(), [component] { component->OnLayout(); });
        }
    }
    m_LayingOut = false;
}

// A destroyed node leaves the world's lists before any memory goes, since a destructor may destroy more. Nothing else
// reaches it: it is out of the tree, its tasks, subscriptions and tweens have ended and its hooks have run.
void World::FreeDestroyed(int most) {
    const auto isDestroyed = [](const Component* component) { return component->destroyed(); };
    for (int freed = 0;;) {
        if (!m_Destroyed.empty()) {
            for (auto& listed : m_Phases) std::erase_if(listed, isDestroyed);
            std::erase_if(m_StartQueue, isDestroyed);
            std::erase_if(m_LayoutQueue, isDestroyed);
            for (auto& node : std::exchange(m_Destroyed, {})) m_Freeing.push_back({std::move(node)});
        }
        while (freed < most && !m_Freeing.empty() && m_Destroyed.empty()) freed += FreeNext() ? 1 : 0;
        if (m_Destroyed.empty()) return;
    }
}

// One step of freeing, in the order of a node's own destructor: a node's components, the last attached first, then the
// trees of its children in turn, and the node itself after them, so that what its descendants' destructors find of
// it is still there. Says whether a node went.
bool World::FreeNext() {
    Freeing& front = m_Freeing.front();
    Node& node = *front.node;
    node.DropComponents();
    if (front.nextChild < node.m_Children.size()) {
        m_Freeing.push_front({std::unique_ptr<Node>(node.m_Children[front.nextChild++])});
        return false;
    }
    node.m_Children.clear();
    m_Freeing.pop_front();
    return true;
}

void World::BuildDrawList(DrawList& list) {
    // Text laid out in other fonts draws differently, though nothing in the tree says so.
    const bool hasNewFonts = fontRevision() != m_DrawnFontRevision;
    BeginDrawList(list);
    hasNewFonts ? m_DrawOrder->PaintAfresh(list) : m_DrawOrder->Paint(list);
}

void World::BuildDrawListAfresh(DrawList& list) {
    BeginDrawList(list);
    m_DrawOrder->PaintAfresh(list);
}

void World::BeginDrawList(DrawList& list) {
    FlushLayout();
    // What drawing itself changes, such as text laid out anew, is drawn again next time.
    m_Changed = false;
    m_Camera.TakeChanged();
    m_DrawnFontRevision = fontRevision();
    list.background = m_Camera.background();
    list.items.clear();
}

bool World::hasChanged() const {
    return m_Changed || m_Camera.changed() || fontRevision() != m_DrawnFontRevision || !m_LayoutQueue.empty();
}

int World::fontRevision() const {
    const auto fonts = m_Services.find(TypeName<IFonts>());
    return fonts == m_Services.end() ? 0 : static_cast<const IFonts*>(fonts->second)->revision();
}

void World::Persist(Node& node) {
    node.m_Persistent = true;
    if (node.parent() != m_Root.get()) node.SetParent(*m_Root);
}

void World::DestroyScene() {
    for (Node* node : std::vector(m_Root->children()))
        if (!node->m_Persistent) node->Destroy();
    m_Tweens->DropFinished();
    FreeDestroyed(AllNodes);
    m_Camera = {};
}

void* World::RequireService(std::string_view type) const {
    const auto found = m_Services.find(type);
    if (found == m_Services.end()) throw std::logic_error("The world has not been provided with " + std::string(type));
    return found->second;
}

Node* World::FindActive(std::string_view path) const {
    const std::vector<Node*> all = FindAllActive(path);
    return all.empty() ? nullptr : all.back();
}

std::vector<Node*> World::FindAllActive(std::string_view path) const {
    const std::vector<std::string_view> names = SplitList(path, '/');
    std::vector<Node*> found;
    if (!names.empty()) CollectActive(*m_Root, names, found);
    return found;
}

void World::ReportCurrentError(const Node& node) {
    try {
        throw;
    } catch (const std::exception& error) {
        m_Loop.log().Error("In " + node.Describe() + ": " + error.what());
    } catch (...) {
        LogException(m_Loop.log(), std::current_exception());
    }
}

} // namespace Engine
