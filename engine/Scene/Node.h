#pragma once

#include "engine/Core/Owner.h"
#include "engine/Scene/Geometry.h"
#include "engine/Scene/Handle.h"
#include "engine/Scene/LayoutElement.h"
#include "engine/Scene/Placement.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Component;
class Graphic;
class TouchArea;
class World;

/// A visual departure from where the layout and the code have put a node. Animators write here and nowhere else,
/// so they never fight with tweens or layout groups, and clearing the pose undoes them.
struct Pose {
    Vec2 offset{0, 0};
    Vec2 scale{1, 1};
    float rotation = 0;
    float opacity = 1;
    Color tint{1, 1, 1, 1};

    bool operator==(const Pose&) const = default;
};

/// One object of the scene tree: a named rectangle (a point, if it has no size) that carries components.
///
/// Y is up and angles are degrees, anticlockwise. Below a canvas lengths are reference pixels, elsewhere world units.
/// Canvases stand in front of the camera, so `worldPosition` means the same for every node.
class Node : public Owner {
public:
    ~Node() override;

    World& world() const { return m_World; }
    const std::string& name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }
    /// "Parent/Child/Node", from the top of the tree.
    std::string path() const;
    /// The path and the layout file, for messages.
    std::string Describe() const;

    // The tree. Later children are drawn in front.

    /// Null for the world's root and for a destroyed node.
    Node* parent() const { return m_Parent; }
    /// Copy the list before a loop that adds, moves or destroys children.
    const std::vector<Node*>& children() const { return m_Children; }
    Node& AddChild(std::string name);
    /// Moves the node to the end of another's children, with its local values unchanged.
    void SetParent(Node& parent);
    /// The same, but it stays where it is on the screen.
    void SetParentInPlace(Node& parent);
    int siblingIndex() const;
    void SetSiblingIndex(int index);
    void MoveToFront();
    void MoveToBack() { SetSiblingIndex(0); }
    /// True for the node itself too.
    bool IsInside(const Node& ancestor) const;

    /// The nearest descendant of that name, active or not. In "A/B", B is sought anywhere below A.
    Node* Find(std::string_view path) const;
    /// The same, but a missing node is an error that names the layout file.
    Node& Require(std::string_view path) const;

    /// Builds this node afresh from its layout, as the last child of `parent`, and active: so any inactive node
    /// serves as a template. What code has changed or attached since loading is not copied.
    Node& Instantiate(Node& parent) const;

    /// Takes the node and all below it out of the tree at once: handles turn empty, and tasks, tweens and
    /// subscriptions end, and its hooks run. The memory lasts at least until the end of the frame (a large tree goes
    /// over the frames after it, and all at the scene's end), and destroying twice is harmless.
    void Destroy();
    void DestroyChildren();
    bool destroyed() const { return m_Destroyed; }
    std::shared_ptr<const bool> aliveFlag() const;

    bool activeSelf() const { return m_ActiveSelf; }
    bool activeInHierarchy() const { return m_ActiveInHierarchy; }
    void SetActive(bool active);

    // Components. They live as long as their node.

    /// Attaches `T(node, args...)`.
    template <typename T, typename... Args>
    T& Add(Args&&... args) {
        auto component = std::make_unique<T>(*this, std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component));
        return added;
    }
    /// The first component that is a `T` (a class or an interface), or null.
    template <typename T>
    T* Get() const;
    template <typename T>
    T& GetOrAdd() {
        T* found = Get<T>();
        return found ? *found : Add<T>();
    }
    /// The first `T` on this node or above it.
    template <typename T>
    T* GetInParents() const {
        for (const Node* node = this; node; node = node->m_Parent)
            if (T* found = node->Get<T>()) return found;
        return nullptr;
    }
    /// The `T` of this node and of every node below it, active or not, in tree order.
    template <typename T>
    std::vector<T*> GetAll() const {
        std::vector<T*> all;
        Collect(all);
        return all;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return m_Components; }
    /// What the node draws, or null.
    Graphic* graphic() const { return m_Graphic; }

    // Place.

    /// The layout's `pos`: from the anchor in the parent to the aligned point of this node.
    /// With the default anchor, the parent's middle, it is simply the local position.
    Vec2 position() const { return m_Position; }
    void SetPosition(Vec2 position) { Change(m_Position, position); }
    void SetX(float x) { SetPosition({x, m_Position.y}); }
    void SetY(float y) { SetPosition({m_Position.x, y}); }
    /// The pivot in the parent's space, whatever the anchors are.
    Vec2 localPosition() const;
    void SetLocalPosition(Vec2 position);
    /// The pivot in world units.
    Vec2 worldPosition() const;
    void SetWorldPosition(Vec2 position);
    /// The pivot in reference pixels from the bottom left of the screen.
    Vec2 screenPosition() const;
    void SetScreenPosition(Vec2 position);

    Vec2 scale() const { return m_Scale; }
    void SetScale(Vec2 scale) { Change(m_Scale, scale); }
    void SetScale(float scale) { SetScale({scale, scale}); }
    float rotation() const { return m_Rotation; }
    void SetRotation(float degrees) { Change(m_Rotation, degrees); }
    const Pose& pose() const { return m_Pose; }
    void SetPose(const Pose& pose) { Change(m_Pose, pose); }
    /// Changes a part of the pose: `node.EditPose([](Pose& pose) { pose.opacity = 0; })`.
    template <typename Edit>
    void EditPose(Edit&& edit) {
        Pose pose = m_Pose;
        edit(pose);
        SetPose(pose);
    }

    Affine localToParent() const;
    Affine localToWorld() const;
    Affine localToScreen() const;
    Vec2 LocalToWorld(Vec2 point) const;
    Vec2 WorldToLocal(Vec2 point) const;
    Vec2 LocalToScreen(Vec2 point) const;
    Vec2 ScreenToLocal(Vec2 point) const;

    // The rectangle. Anchors, alignment and pivot run from (0, 0), bottom left, to (1, 1).

    /// The actual size, also where the anchors stretch it.
    Vec2 size() const;
    void SetSize(Vec2 size);
    void SetWidth(float width);
    void SetHeight(float height);
    /// What is added to the span between the anchors to give the size.
    Vec2 sizeDelta() const { return m_SizeDelta; }
    void SetSizeDelta(Vec2 delta);
    /// The rectangle in the node's own space, whose origin is the pivot.
    Rect rect() const;
    /// The upright box round the rectangle on the screen.
    Rect screenRect() const;

    Vec2 anchorMin() const { return m_AnchorMin; }
    Vec2 anchorMax() const { return m_AnchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);
    /// Pins the node's own `point` to the same point of the parent, as the layout's `anchor="top"` does.
    void AnchorTo(Vec2 point);
    /// Stretches the node over its parent.
    void Fill(Insets margin = {});
    /// The point of the rectangle that `position` places, and which stays put when the size changes.
    Vec2 alignment() const { return m_Alignment; }
    void SetAlignment(Vec2 alignment) { Change(m_Alignment, alignment); }
    /// The point that the node turns and scales about. Setting it sets the alignment too.
    Vec2 pivot() const { return m_Pivot; }
    void SetPivot(Vec2 pivot) {
        Change(m_Pivot, pivot);
        Change(m_Alignment, pivot);
    }

    /// Makes the node a surface that covers the screen and follows the camera, in the layer "UI" unless it has one.
    void MakeCanvas();
    bool isCanvas() const { return m_Space == Space::Canvas; }
    /// The outermost canvas at or above this node, or null.
    Node* rootCanvas();
    /// Measures the node's size and everything below it in pixels, even where it stands in the world.
    void UsePixels();
    /// The length of a reference pixel inside this node: 1 below a canvas, 0.01 in the world.
    float pixel() const { return m_InPixels ? 1 : 1 / PixelsPerUnit; }

    // Drawing and touch. Each of these holds for everything below the node too.

    float opacity() const { return m_Opacity; }
    void SetOpacity(float opacity) { Change(m_Opacity, opacity); }
    /// Cuts pictures and touches off at the rectangle's edge.
    void SetClips(bool clips) { Change(m_Clips, clips); }
    /// Lets touches pass through.
    void SetIgnoresTouch(bool ignores) { m_IgnoresTouch = ignores; }
    bool ignoresTouch() const { return m_IgnoresTouch; }

    /// Things are drawn by layer, then by order, then as they come in the tree. Both are inherited until set.
    void SetSortingLayer(std::string_view layer);
    void SetSortingOrder(int order) { Change(m_SortingOrder, std::optional(order)); }
    void SetSorting(std::string_view layer, int order);
    void ClearSorting();
    const std::string& sortingLayer() const;
    int sortingOrder() const;
    /// A group is drawn as one thing: the orders inside it only sort its own parts.
    void SetSortingGroup(bool group) { Change(m_SortingGroup, group); }

    // What the layout says.

    /// The element that the node was built from; null for a node made by code.
    const LayoutElement* element() const { return m_Element; }
    /// The value authored as `param.NAME`. Without a fallback, a missing one is an error.
    template <typename T>
    T param(std::string_view name) const {
        return RequireElement().Require<T>(ParamAttribute(name));
    }
    template <typename T>
    T param(std::string_view name, T fallback) const {
        return m_Element ? m_Element->Get<T>(ParamAttribute(name), fallback) : fallback;
    }
    /// The rows of a `<Data>` table.
    const std::vector<LayoutElement>& rows() const { return RequireElement().children(); }

    /// Says that what the world shows may have changed, so that the next frame is drawn afresh. Every setter here and
    /// in the graphics says it when a value changes; code that draws from elsewhere says it itself.
    void MarkChanged();

private:
    friend class Component;
    friend class DrawOrder;
    friend class Layouts;
    friend class World;

    enum class Space { Inherited, Pixels, Canvas };

    Node(World& world, std::string name);

    template <typename T>
    void Collect(std::vector<T*>& all) const {
        if (T* found = Get<T>()) all.push_back(found);
        for (const Node* child : m_Children) child->Collect(all);
    }
    static std::string ParamAttribute(std::string_view name) { return "param." + std::string(name); }
    template <typename T>
    void Change(T& field, const T& value) {
        if (field == value) return;
        field = value;
        MarkChanged();
    }
    const LayoutElement& RequireElement() const;

    void Attach(std::unique_ptr<Component> component);
    void Detach();
    void DropComponents();
    void MarkDestroyed(std::vector<Node*>& all);
    void RefreshActive();
    void RefreshSpace();
    void NotifyChildrenChanged();
    void NotifyResized();
    /// Notes for the draw order that something at or below the node has changed.
    void NoteChangeBelow();

    bool coversScreen() const { return isCanvas() && !(m_Parent && m_Parent->m_UnderCanvas); }
    bool stretches() const { return m_AnchorMin.x != m_AnchorMax.x || m_AnchorMin.y != m_AnchorMax.y; }
    float unitInParent() const;
    Vec2 parentSize() const;
    Affine parentToWorld() const;
    Vec2 SizeWithin(Vec2 parentSize) const;
    Vec2 LocalPositionWithin(Vec2 parentSize, Vec2 size) const;
    Affine LocalToParentWithin(Vec2 parentSize, Vec2 size) const;

    World& m_World;
    Node* m_Parent = nullptr;
    std::vector<Node*> m_Children; // Owned; destroyed nodes pass to the world.
    Graphic* m_Graphic = nullptr;
    TouchArea* m_TouchArea = nullptr;

    Vec2 m_Position{0, 0};
    Vec2 m_Scale{1, 1};
    Vec2 m_SizeDelta{0, 0};
    Vec2 m_AnchorMin{0.5f, 0.5f};
    Vec2 m_AnchorMax{0.5f, 0.5f};
    Vec2 m_Alignment{0.5f, 0.5f};
    Vec2 m_Pivot{0.5f, 0.5f};
    float m_Rotation = 0;
    float m_Opacity = 1;
    Pose m_Pose;
    std::optional<int> m_SortingLayer;
    std::optional<int> m_SortingOrder;
    Space m_Space = Space::Inherited;
    bool m_InPixels = false;
    bool m_UnderCanvas = false;
    bool m_SortingGroup = false;
    bool m_Clips = false;
    bool m_IgnoresTouch = false;
    bool m_ActiveSelf = true;
    bool m_ActiveInHierarchy = false;
    bool m_Persistent = false;
    bool m_Destroyed = false;

    std::string m_Name;
    const LayoutElement* m_Element = nullptr;
    std::vector<std::unique_ptr<Component>> m_Components;
    mutable std::shared_ptr<bool> m_Alive;
    DrawMemo m_Drawn;
};

} // namespace Engine

// Nodes and components need each other's definitions; either header gives both.
#include "engine/Scene/Component.h"
