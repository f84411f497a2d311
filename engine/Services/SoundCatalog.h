#pragma once

#include <map>
#include <span>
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
/// A sound heard many times in a row may come in several takes, which share its name and are played in turn.
class SoundCatalog {
public:
    explicit SoundCatalog(const IAssets& assets);

    /// The first take. Null when there is no such sound.
    const SoundClip* Find(std::string_view name) const;

    /// The sound's next take, in the order of the index, round and round, so that a replay hears the same takes.
    /// Throws AssetError when there is no such sound.
    const SoundClip& Get(std::string_view name) const;
    /// Every take of the sound, without moving on to the next. Throws AssetError when there is no such sound.
    std::span<const SoundClip> AllTakes(std::string_view name) const;

    /// The first takes, sorted by name.
    std::vector<const SoundClip*> WithLabel(std::string_view label) const;

private:
    struct Takes {
        std::vector<SoundClip> clips;
        mutable size_t next = 0;
    };

    const Takes& TakesOf(std::string_view name) const;

    std::map<std::string, Takes, std::less<>> m_Sounds;
};

} // namespace Engine
