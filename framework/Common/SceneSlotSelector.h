#pragma once

#include "engine/Scene/Component.h"
#include "framework/Common/ISceneSlotSelector.h"

namespace Corvane {

struct SlotEntry {
    SceneSlotIndex index;
    Handle<Node> slotObject;
};

/// Sits on the scene's frame, whose anchors are named after their slots.
class SceneSlotSelector final : public Component, public ISceneSlotSelector {
public:
    explicit SceneSlotSelector(Node& node);

    Node* Get(SceneSlotIndex index) const override;

private:
    std::vector<SlotEntry> m_SlotList;
};

} // namespace Corvane
