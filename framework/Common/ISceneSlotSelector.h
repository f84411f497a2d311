#pragma once

#include "framework/Common/Corvane.h"

namespace Engine {
class Node;
}

namespace Corvane {

/// The places of a scene under which views are created. Empty is the top of the tree, outside every canvas.
enum class SceneSlotIndex {
    Empty,
    StandardCanvas,
    StandardCanvasArea,
    InformationCanvasArea,
    FrontCanvas,
    HeaderArea,
    CoinArea,
    ModalArea,
    TutorialArea,
    StaticCanvas,
    MaskCanvas,
    AudioRoot,
    BGMRoot,
    SERoot,
    VoiceRoot,
    ParticleRoot,
    Unknown,
};

class ISceneSlotSelector {
public:
    virtual ~ISceneSlotSelector() = default;

    /// Null for Empty. Throws std::invalid_argument for a slot that the scene lacks.
    virtual Node* Get(SceneSlotIndex index) const = 0;
    Node* GetAnchor(SceneSlotIndex index) const { return Get(index); }
};

} // namespace Corvane
