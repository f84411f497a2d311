/*
 * Reads the sound index once into a map from name to takes, which stays unchanged apart from the
 * counter that Get advances. The constructor puts a first clip into each entry, so the other
 * methods use front() and the modulo without checking for an empty list.
 */
#include "engine/Services/SoundCatalog.h"

#include "engine/Core/Format.h"
#include "engine/Core/Json.h"
#include "engine/Services/IAssets.h"

namespace Engine {

SoundCatalog::SoundCatalog(const IAssets& assets) {
    const Json index = assets.ReadJson("sounds.json");
    for (const auto& [name, json] : index.members()) {
        const std::string label = json["label"].asString();
        std::vector<SoundClip>& clips = m_Sounds[name].clips;
        // The main entry is the first take. Further ones share its name and label and bring their
        // own file and length.
        clips.push_back({name, json["file"].asString(), label, json["seconds"].asFloat()});
        if (!json.contains("takes")) continue;
        for (const Json& take : json["takes"].items())
            clips.push_back({name, take["file"].asString(), label, take["seconds"].asFloat()});
    }
}

const SoundClip* SoundCatalog::Find(std::string_view name) const {
    const auto found = m_Sounds.find(name);
    return found == m_Sounds.end() ? nullptr : &found->second.clips.front();
}

const SoundCatalog::Takes& SoundCatalog::TakesOf(std::string_view name) const {
    const auto found = m_Sounds.find(name);
    if (found == m_Sounds.end()) throw AssetError(Format("There is no sound \"{0}\"", name));
    return found->second;
}

const SoundClip& SoundCatalog::Get(std::string_view name) const {
    const Takes& takes = TakesOf(name);
    // Moves the counter on although the method is const. With three takes, calls give 0, 1, 2,
    // then 0 again.
    return takes.clips[takes.next++ % takes.clips.size()];
}

std::span<const SoundClip> SoundCatalog::AllTakes(std::string_view name) const {
    return TakesOf(name).clips;
}

std::vector<const SoundClip*> SoundCatalog::WithLabel(std::string_view label) const {
    std::vector<const SoundClip*> clips;
    for (const auto& [name, takes] : m_Sounds) {
        if (takes.clips.front().label == label) clips.push_back(&takes.clips.front());
    }
    return clips;
}

} // namespace Engine
