#pragma once

#include "framework/Audio/AudioEntity.h"
#include "framework/Common/Corvane.h"

namespace Corvane {

/// Finds sounds by name. An unknown name fails the task.
class IAudioRepository {
public:
    virtual ~IAudioRepository() = default;

    /// Makes sure of everything labelled "BGM" or "SE".
    virtual Task<> Preload() = 0;
    virtual Task<> Preload(std::string audioName) = 0;
    virtual Task<const SoundClip*> Load(std::string audioName) = 0;
    virtual Task<AudioEntity> Get(std::string audioName, AudioType audioType) = 0;
};

} // namespace Corvane
