#pragma once

#include "engine/Core/TypeName.h"
#include "engine/Scene/Node.h"

#include <type_traits>

namespace Engine {

struct SpriteInfo;

/// Behaviour attached to a node. It owns its tasks and subscriptions, which end when the node is destroyed.
///
/// A layout is built first and code then attaches its class, `node.Add<ShopView>(services...)`, so member
/// initialisers can already bind:
///
///     Button& m_CloseButton = Bind<Button>("CloseButton");
///
/// An error thrown by a hook is logged, and the frame goes on.
class Component : public Owner {
public:
    /// True in widgets, which only a layout creates: `Bind` reports a missing one rather than attaching it.
    static constexpr bool comesFromLayout = false;

    explicit Component(Node& node);

    Node& node() const { return m_Node; }
    World& world() const { return m_Node.world(); }
    bool destroyed() const { return m_Node.destroyed(); }
    std::shared_ptr<const bool> aliveFlag() const { return m_Node.aliveFlag(); }

    /// Shows or hides the whole node.
    void SetActive(bool active) { m_Node.SetActive(active); }
    /// Adds the sprites that it shows, or may show of itself, so that a screen can have them ready before it shows.
    virtual void ListSprites(std::vector<const SpriteInfo*>& /*sprites*/) const {}
    /// A disabled component is not updated, drawn or touched; the rest of its node is.
    bool enabled() const { return m_Enabled; }
    void SetEnabled(bool enabled);
    bool activeAndEnabled() const { return m_Running; }

    /// The `T` of the descendant at `path` (see `Node::Find`), or of this node if the path is empty. If there is none,
    /// `T(node, args...)` is attached. A missing node or widget is an error that names the file and the node.
    template <typename T, typename... Args>
    T& Bind(std::string_view path = {}, Args&&... args) const {
        return BindOn<T>(BindNode(path), std::forward<Args>(args)...);
    }
    /// Null if there is no such node.
    template <typename T, typename... Args>
    T* BindOptional(std::string_view path, Args&&... args) const {
        Node* found = m_Node.Find(path);
        return found ? &BindOn<T>(*found, std::forward<Args>(args)...) : nullptr;
    }
    /// One `T` for each child of the node at `path`.
    template <typename T, typename... Args>
    std::vector<T*> BindChildren(std::string_view path, Args&&... args) const {
        std::vector<T*> bound;
        for (Node* child : std::vector(BindNode(path).children())) bound.push_back(&BindOn<T>(*child, args...));
        return bound;
    }
    Node& BindNode(std::string_view path) const { return m_Node.Require(path); }
    Node* BindOptionalNode(std::string_view path) const { return m_Node.Find(path); }
    std::vector<Node*> BindNodes(std::string_view path) const { return BindNode(path).children(); }

    /// Asks for one `OnLayout` before the next drawing or hit test, or as soon as the component is active.
    void RequestLayout();

protected:
    /// Once, in the first frame in which the component is active, before its first update.
    virtual void OnStart() {}
    /// At once, whenever the component becomes active and enabled (first when it is attached), and the reverse.
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    /// At once when the node is destroyed, after the component's tasks and subscriptions have ended.
    virtual void OnDestroy() {}

    /// A child was added, removed, reordered, resized, shown or hidden.
    virtual void OnChildrenChanged() {}
    /// The node's own size may have changed.
    virtual void OnResized() {}
    virtual void OnLayout() {}

    /// Sets a field that the frame shows, and says so when its value changes.
    template <typename T>
    void Change(T& field, const T& value) {
        if (field == value) return;
        field = value;
        m_Node.MarkChanged();
    }

private:
    friend class Node;
    friend class World;

    /// Every frame while active: all updates, then all animations, then all late updates.
    /// Override them freely; these defaults only strike the component off the list, so it costs nothing.
    virtual void OnUpdate();
    virtual void OnAnimate();
    virtual void OnLateUpdate();

    template <typename T, typename... Args>
    static T& BindOn(Node& node, Args&&... args) {
        if constexpr (std::is_same_v<T, Node>) {
            return node;
        } else {
            if (T* found = node.Get<T>()) return *found;
            if constexpr (std::is_base_of_v<Component, T> && std::is_constructible_v<T, Node&, Args...>) {
                if (!T::comesFromLayout) return node.Add<T>(std::forward<Args>(args)...);
            } else {
                static_assert(sizeof...(Args) == 0, "The component has no constructor for these arguments");
            }
            ThrowMissing(node, TypeName<T>());
        }
    }
    [[noreturn]] static void ThrowMissing(const Node& node, std::string_view type);
    void RefreshRunning();

    enum Phase { Update, Animate, LateUpdate, PhaseCount };

    Node& m_Node;
    bool m_Enabled = true;
    bool m_Attached = false;
    bool m_Running = false;
    bool m_Started = false;
    bool m_StartQueued = false;
    bool m_WantsLayout = false;
    bool m_LayoutQueued = false;
    bool m_Wants[PhaseCount] = {true, true, true};
    bool m_Listed[PhaseCount] = {};
};

template <typename T>
T* Node::Get() const {
    for (const auto& component : m_Components)
        if (T* found = dynamic_cast<T*>(component.get())) return found;
    return nullptr;
}

} // namespace Engine
