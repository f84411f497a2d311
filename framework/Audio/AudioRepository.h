#pragma once

#include "engine/Services/IMixer.h"
#include "framework/Audio/IAudioRepository.h"

namespace Corvane {

class AudioSourceFactory {
public:
    AudioEntity Create(std::string name, const SoundClip* clip, AudioType audioType) const {
        return {std::move(name), clip, audioType};
    }
};

/// Every sound ships with the game, so nothing is downloaded and all answers come at once. A sound preloaded by name
/// is decoded ahead, every take of it, and a tune is read and opened ahead, so that the frame that plays it does
/// neither.
class AudioRepository final : public Owner, public IAudioRepository {
public:
    AudioRepository(FrameLoop& loop, const SoundCatalog& catalog, AudioSourceFactory& factory, IMixer& mixer)
        : Owner(loop), m_Catalog(catalog), m_Factory(factory), m_Mixer(mixer) {}

    Task<> Preload() override { return {}; }
    Task<> Preload(std::string audioName) override {
        for (const SoundClip& take : m_Catalog.AllTakes(audioName)) m_Mixer.Prepare(take);
        co_return;
    }
    Task<const SoundClip*> Load(std::string audioName) override { co_return &m_Catalog.Get(audioName); }
    Task<AudioEntity> Get(std::string audioName, AudioType audioType) override {
        const SoundClip* clip = co_await Load(audioName);
        co_return m_Factory.Create(audioName, clip, audioType);
    }

private:
    const SoundCatalog& m_Catalog;
    AudioSourceFactory& m_Factory;
    IMixer& m_Mixer;
};

} // namespace Corvane
