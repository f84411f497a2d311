#pragma once

#include "engine/Services/SoundCatalog.h"

#include <string>

namespace Corvane {

/// A sound that is ready to play.
struct AudioEntity {
    /// The members are named after their mixer groups.
    enum class AudioType { Empty, BGM, SE, Voice };

    std::string name;
    const Engine::SoundClip* clip = nullptr;
    AudioType audioType = AudioType::Empty;

    /// In seconds.
    float length() const { return clip ? clip->seconds : 0; }
};

using AudioType = AudioEntity::AudioType;

constexpr std::string_view NameOf(AudioType type) {
    switch (type) {
    case AudioType::BGM: return "BGM";
    case AudioType::SE: return "SE";
    case AudioType::Voice: return "Voice";
    default: return "Empty";
    }
}

} // namespace Corvane
