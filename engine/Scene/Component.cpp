/*
 * Works out whether a component runs, from its attachment, its own switch and its node, and tells
 * the world and the hooks when that changes.
 */
#include "engine/Scene/Component.h"

#include "engine/Scene/World.h"

namespace Engine {

Component::Component(Node& node) : Owner(node.loop()), m_Node(node) {}

void Component::SetEnabled(bool enabled) {
    m_Enabled = enabled;
    RefreshRunning();
}

void Component::RefreshRunning() {
    const bool running = m_Attached && m_Enabled && m_Node.activeInHierarchy();
    if (running == m_Running) return;
    // Stored before the hook is called, so activeAndEnabled already gives the new answer inside
    // it.
    m_Running = running;
    m_Node.MarkChanged();
    if (running) world().Enlist(*this);
    world().Guard(m_Node, [&] { running ? OnEnable() : OnDisable(); });
}

void Component::RequestLayout() {
    // Remembered even while the component is not running, when nothing is queued.
    m_WantsLayout = true;
    if (m_Running) world().QueueLayout(*this);
}

void Component::OnUpdate() {
    m_Wants[Update] = false;
}

void Component::OnAnimate() {
    m_Wants[Animate] = false;
}

void Component::OnLateUpdate() {
    m_Wants[LateUpdate] = false;
}

void Component::ThrowMissing(const Node& node, std::string_view type) {
    throw LayoutError("The node " + node.Describe() + " has no " + std::string(type));
}

} // namespace Engine
