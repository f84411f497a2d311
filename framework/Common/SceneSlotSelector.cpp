/*
 * Finds the scene's anchor nodes by name once, at construction, and afterwards answers lookups by
 * slot from that list.
 */
#include "framework/Common/SceneSlotSelector.h"

#include "engine/Core/Format.h"

#include <algorithm>
#include <array>

namespace Corvane {
namespace {

// Positions must match the values of SceneSlotIndex: ModalArea is 7 there and stands at position 7
// here.
constexpr auto SlotNames = std::to_array<std::string_view>(
    {"Empty", "StandardCanvas", "StandardCanvasArea", "InformationCanvasArea", "FrontCanvas", "HeaderArea", "CoinArea",
     "ModalArea", "TutorialArea", "StaticCanvas", "MaskCanvas", "AudioRoot", "BGMRoot", "SERoot", "VoiceRoot",
     "ParticleRoot", "Unknown"});

} // namespace

SceneSlotSelector::SceneSlotSelector(Node& node) : Component(node) {
    for (std::size_t index = 0; index < SlotNames.size(); ++index) {
        // An anchor the scene lacks is passed over here and is reported only when Get asks for it.
        if (Node* anchor = node.Find(SlotNames[index]))
            m_SlotList.push_back({static_cast<SceneSlotIndex>(index), anchor});
    }
}

Node* SceneSlotSelector::Get(SceneSlotIndex index) const {
    if (index == SceneSlotIndex::Empty) return nullptr;
    const std::string_view name = SlotNames.at(static_cast<std::size_t>(index));
    const auto entry = std::ranges::find(m_SlotList, index, &SlotEntry::index);
    if (entry == m_SlotList.end())
        throw std::invalid_argument(Format("{0}は存在しない または設定されていないオブジェクトです", name));
    // Only found nodes were listed, so an empty handle here means the node has gone since.
    if (!entry->slotObject) throw std::invalid_argument(Format("{0}は設定されていないオブジェクトです", name));
    return entry->slotObject.get();
}

} // namespace Corvane
