#pragma once

#include "engine/Core/Stream.h"
#include "engine/Services/IMixer.h"

#include <string>
#include <vector>

namespace Engine {

class FrameLoop;
class ISoundOutput;

/// Times its sources on the frame loop, so the game behaves alike with and without an output. Outlives its sources.
class Mixer : public IMixer {
public:
    explicit Mixer(FrameLoop& loop, ISoundOutput* output = nullptr);

    bool HasGroup(std::string_view group) const override;
    std::unique_ptr<ISoundSource> CreateSource(const SoundClip& clip, std::string_view group, bool loop) override;
    void Prepare(const SoundClip& clip) override;
    std::optional<float> GetParameter(std::string_view name) const override;
    bool SetParameter(std::string_view name, float decibels) override;

    /// Silences everything while the game is in the background.
    void SetSuspended(bool suspended);

    /// Publishes a clip's name whenever it starts.
    Stream<std::string> onPlay() { return m_OnPlay; }

    /// The names of the clips that are playing and not paused, oldest source first.
    std::vector<std::string> sounding() const;

private:
    class Source;

    struct Group {
        std::string_view name;
        std::optional<std::string_view> parameter;
        float decibels = 0;
    };

    void RefreshSources();

    FrameLoop& m_Loop;
    ISoundOutput* m_Output;
    std::vector<Group> m_Groups{{"BGM", "BGMVolume"}, {"SE", "SEVolume"}, {"Voice", std::nullopt}};
    std::vector<Source*> m_Sources;
    bool m_Suspended = false;
    Subject<std::string> m_OnPlay;
};

} // namespace Engine
