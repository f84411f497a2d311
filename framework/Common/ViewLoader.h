/*
 * Connects view loading to the world: layouts are prepared by name, then instantiated under a
 * parent node, which may be a scene slot's anchor. The container, selector and world are held by
 * reference and must outlive the loader.
 */
#pragma once

#include "engine/Scene/World.h"
#include "framework/Common/IViewLoader.h"

namespace Corvane {

class ViewLoader final : public IViewLoader {
public:
    ViewLoader(Container& container, ISceneSlotSelector& selector, World& world)
        : m_Container(container), m_Selector(selector), m_World(world) {}

    void Prepare(std::initializer_list<std::string_view> viewAssetNames) override {
        m_World.layouts().Prepare(viewAssetNames);
    }

private:
    Node& Instantiate(std::string_view viewAssetName, Node& parent) override {
        return m_World.Instantiate(viewAssetName, parent);
    }
    Node& Anchor(SceneSlotIndex index) override {
        Node* anchor = m_Selector.GetAnchor(index);
        // A slot without an anchor falls back to the world's root.
        return anchor ? *anchor : m_World.root();
    }
    Container& services() override { return m_Container; }

    Container& m_Container;
    ISceneSlotSelector& m_Selector;
    World& m_World;
};

} // namespace Corvane
