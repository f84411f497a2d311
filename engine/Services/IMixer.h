#pragma once

#include <memory>
#include <optional>
#include <string_view>

namespace Engine {

struct SoundClip;

/// One clip on one mixer group. Dropping the source silences it.
class ISoundSource {
public:
    virtual ~ISoundSource() = default;

    /// Starts from the beginning, paused or not.
    virtual void Play() = 0;
    virtual void Stop() = 0;

    /// A paused source is silent and keeps its place.
    virtual void SetPaused(bool paused) = 0;

    /// From Play until Stop or the end of a clip that does not loop; a pause does not end it.
    virtual bool isPlaying() const = 0;
    virtual bool loop() const = 0;

    /// 0 to 1; 1 at first.
    virtual float volume() const = 0;
    virtual void SetVolume(float volume) = 0;
};

/// The groups "BGM", "SE" and "Voice", with the exposed parameters "BGMVolume" and "SEVolume" in decibels (0 is full
/// volume, -80 silence). Sounds take their time whether or not anything can be heard.
class IMixer {
public:
    virtual ~IMixer() = default;

    virtual bool HasGroup(std::string_view group) const = 0;

    /// A source that has not started. Throws std::invalid_argument for an unknown group.
    virtual std::unique_ptr<ISoundSource> CreateSource(const SoundClip& clip, std::string_view group, bool loop) = 0;
    /// Readies the clip ahead, so that a source of it later starts without decoding it, or reading a tune's file, in
    /// that frame. It takes no time of the game's and changes nothing that it can observe.
    virtual void Prepare(const SoundClip& clip) = 0;

    /// Nothing, or false, when no such parameter is exposed.
    virtual std::optional<float> GetParameter(std::string_view name) const = 0;
    virtual bool SetParameter(std::string_view name, float decibels) = 0;
};

} // namespace Engine
