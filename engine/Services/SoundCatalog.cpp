#include "engine/Services/SoundCatalog.h"

#include "engine/Core/Format.h"
#include "engine/Core/Json.h"
#include "engine/Services/IAssets.h"

namespace Engine {

SoundCatalog::SoundCatalog(const IAssets& assets) {
    const Json index = assets.ReadJson("sounds.json");
    for (const auto& [name, json] : index.members()) {
        m_Clips[name] = {name, json["file"].asString(), json["label"].asString(), json["seconds"].asFloat()};
    }
}

const SoundClip* SoundCatalog::Find(std::string_view name) const {
    const auto found = m_Clips.find(name);
    return found == m_Clips.end() ? nullptr : &found->second;
}

const SoundClip& SoundCatalog::Get(std::string_view name) const {
    if (const SoundClip* clip = Find(name)) return *clip;
    throw AssetError(Format("There is no sound \"{0}\"", name));
}

std::vector<const SoundClip*> SoundCatalog::WithLabel(std::string_view label) const {
    std::vector<const SoundClip*> clips;
    for (const auto& [name, clip] : m_Clips) {
        if (clip.label == label) clips.push_back(&clip);
    }
    return clips;
}

} // namespace Engine
