#pragma once

#include "engine/Core/Format.h"
#include "engine/Scene/Component.h"
#include "framework/Audio/AudioEntity.h"
#include "framework/Common/Corvane.h"

namespace Corvane {

/// The roots of the three channels, which outlive the scenes. A channel is on while its root is active.
class AudioRootObject final : public Component {
public:
    explicit AudioRootObject(Node& node) : Component(node) {}

    Node& GetSoundRoot(AudioType audioType) const {
        switch (audioType) {
        case AudioType::BGM: return m_BgmRoot;
        case AudioType::SE: return m_SeRoot;
        case AudioType::Voice: return m_VoiceRoot;
        default: throw std::invalid_argument(Format("{0} は 不明なオーディオタイプです", NameOf(audioType)));
        }
    }

private:
    Node& m_BgmRoot = BindNode("BGMRoot");
    Node& m_SeRoot = BindNode("SERoot");
    Node& m_VoiceRoot = BindNode("VoiceRoot");
};

} // namespace Corvane
