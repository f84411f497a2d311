#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class IAssets;

struct SoundClip {
    std::string name;
    std::string file;  ///< The asset path of the Ogg file.
    std::string label; ///< "BGM", "SE" or "Voice".
    float seconds = 0;
};

/// Every sound by name, from "sounds.json". The records stay where they are for as long as the catalogue lives.
class SoundCatalog {
public:
    explicit SoundCatalog(const IAssets& assets);

    /// Null when there is no such sound.
    const SoundClip* Find(std::string_view name) const;

    /// Throws AssetError when there is no such sound.
    const SoundClip& Get(std::string_view name) const;

    /// Sorted by name.
    std::vector<const SoundClip*> WithLabel(std::string_view label) const;

private:
    std::map<std::string, SoundClip, std::less<>> m_Clips;
};

} // namespace Engine
