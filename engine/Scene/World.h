#pragma once

#include "engine/Core/Random.h"
#include "engine/Scene/Camera.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Input.h"
#include "engine/Scene/Layouts.h"

#include <deque>
#include <map>

namespace Engine {

class DrawOrder;
class FrameLoop;
class IAssets;
class SpriteCatalog;
class TweenRunner;
struct DrawList;

/// The tree of nodes and everything that runs it. It outlives the scenes, whose nodes come and go below its root.
class World {
public:
    /// `random` serves particles and other show, so that they never change how a seed plays.
    World(FrameLoop& loop, IAssets& assets, const SpriteCatalog& sprites, Random random);
    ~World();

    FrameLoop& loop() const { return m_Loop; }
    const SpriteCatalog& sprites() const { return m_Sprites; }
    Random& random() { return m_Random; }
    Node& root() const { return *m_Root; }
    Camera& camera() { return m_Camera; }
    Input& input() { return m_Input; }
    Layouts& layouts() { return m_Layouts; }
    TweenRunner& tweens() { return *m_Tweens; }

    /// Builds a layout file below `parent`, or at the top of the tree.
    Node& Instantiate(std::string_view layout, Node& parent) { return m_Layouts.Instantiate(layout, parent); }
    Node& Instantiate(std::string_view layout) { return Instantiate(layout, root()); }

    /// Runs one frame: the loop's tasks and tickables, then updates, tweens, animations, late updates and layout.
    /// Start-up steps run between all of these. Destroyed nodes are freed last, a bounded number a frame, so that
    /// letting a large tree go never makes one frame long: the rest wait, out of the tree, for the frames that follow.
    void Advance(float seconds);
    /// Carries out the layout requests now, for code that must measure what it has just filled.
    void FlushLayout();
    /// Replaces the list's contents with the frame as it stands. Parts of the tree in which nothing has said that it
    /// changed are listed as they were last time.
    void BuildDrawList(DrawList& list);
    /// The same, from the whole tree: what a change that nobody said would show, for checking.
    void BuildDrawListAfresh(DrawList& list);
    /// Whether the frame may look different from the last draw list. Until the first one, it does.
    bool hasChanged() const;
    /// Says that the next draw list may differ from the last, as nodes and graphics do when a setter changes them.
    void MarkChanged() { m_Changed = true; }

    /// Moves the node to the top of the tree, where it survives `DestroyScene`.
    void Persist(Node& node);
    /// Destroys and frees every other node, those still waiting to be freed included, and puts the camera back. Call it
    /// between frames, before the services that the nodes refer to go.
    void DestroyScene();

    /// Offers components a service that outlives the world, such as the fonts.
    template <typename T>
    void Provide(T& service) {
        m_Services[TypeName<T>()] = &service;
    }
    template <typename T>
    T& service() const {
        return *static_cast<T*>(RequireService(TypeName<T>()));
    }
    /// Null when the world has not been provided with it.
    template <typename T>
    T* findService() const {
        const auto found = m_Services.find(TypeName<T>());
        return found == m_Services.end() ? nullptr : static_cast<T*>(found->second);
    }

    /// The last active node at that path ("Name" or "Ancestor/Name"), or null.
    Node* FindActive(std::string_view path) const;
    /// All of them, in tree order.
    std::vector<Node*> FindAllActive(std::string_view path) const;
    /// Nodes that have not been freed, without the root.
    int nodeCount() const { return m_NodeCount - 1; }

    /// Runs a hook or a callback. An error is logged against the node, so that one fault does not stop the frame.
    template <typename Action>
    void Guard(const Node& node, Action&& action) {
        try {
            action();
        } catch (...) {
            ReportCurrentError(node);
        }
    }

private:
    friend class Component;
    friend class Input;
    friend class Node;

    void BeginDrawList(DrawList& list);
    void* RequireService(std::string_view type) const;
    int fontRevision() const;
    void ReportCurrentError(const Node& node);
    void Enlist(Component& component);
    void QueueLayout(Component& component);
    void RunStarts();
    void RunPhase(Component::Phase phase, void (Component::*hook)());
    void FreeDestroyed(int most);
    bool FreeNext();

    FrameLoop& m_Loop;
    const SpriteCatalog& m_Sprites;
    Random m_Random;
    std::map<std::string_view, void*> m_Services;
    Camera m_Camera;
    Layouts m_Layouts;
    Input m_Input;
    std::unique_ptr<TweenRunner> m_Tweens;
    std::unique_ptr<DrawOrder> m_DrawOrder;
    std::vector<Component*> m_Phases[Component::PhaseCount];
    std::vector<Component*> m_StartQueue;
    std::vector<Component*> m_LayoutQueue;
    std::vector<std::unique_ptr<Node>> m_Destroyed;
    /// Destroyed trees on their way out, the one that is being freed in front, and below it the nodes above it.
    struct Freeing {
        std::unique_ptr<Node> node;
        std::size_t nextChild = 0;
    };
    std::deque<Freeing> m_Freeing;
    bool m_LayingOut = false;
    bool m_Changed = true;
    int m_DrawnFontRevision = -1;
    int m_NodeCount = 0;
    std::unique_ptr<Node> m_Root;
};

} // namespace Engine
