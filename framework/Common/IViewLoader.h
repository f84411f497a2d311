#pragma once

#include "engine/Core/Container.h"
#include "engine/Scene/Component.h"
#include "framework/Common/ISceneSlotSelector.h"

namespace Corvane {

/// Creates views from their layouts. The layouts are local files, so there is nothing to wait for.
class IViewLoader {
public:
    virtual ~IViewLoader() = default;

    /// Builds a layout under a slot of the scene, or under a node, and attaches `View` to its root.
    /// A view that needs services declares a `struct Deps` and takes it after its node. A fault leaves nothing behind.
    template <class View, class Place>
    View& Create(std::string_view viewAssetName, Place&& place) {
        Node& node = Instantiate(viewAssetName, Anchor(place));
        ScopeGuard discard([&node] { node.Destroy(); });
        View& view = Attach<View>(node);
        discard.Dismiss();
        return view;
    }

    /// Has the layouts read ahead, on another thread, for views that will be created a few frames later. Names that are
    /// empty are passed over.
    virtual void Prepare(std::initializer_list<std::string_view> viewAssetNames) = 0;

    /// Attaches a component to a node that exists already, with its `Deps` if it has any.
    template <class View>
    View& Attach(Node& node) {
        if constexpr (requires { typename View::Deps; })
            return node.Add<View>(Engine::Detail::Fill<typename View::Deps>(services()));
        else
            return node.Add<View>();
    }

protected:
    virtual Node& Instantiate(std::string_view viewAssetName, Node& parent) = 0;
    virtual Node& Anchor(SceneSlotIndex index) = 0;
    virtual Container& services() = 0;

private:
    static Node& Anchor(Node& parent) { return parent; }
};

} // namespace Corvane
