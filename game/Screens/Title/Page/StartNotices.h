#pragma once

#include "engine/Core/Time.h"

namespace Corvane {
class ILogger;
}

namespace Engine {
class IPreferences;
class Random;
} // namespace Engine

namespace Orlep {

class IRemoteConfig;
class ITaskController;
class ITitleCounter;

/// How often the play note and the house advertisement come between the start tap and the game. The counters are
/// preferences, and asking moves them.
class StartNotices {
public:
    struct Deps {
        Engine::IClock& clock;
        Engine::Random& random;
        Engine::IPreferences& preferences;
        Corvane::ILogger& logger;
        IRemoteConfig& remoteConfig;
        const ITaskController& tasks;
        const ITitleCounter& titleCounter;
    };
    explicit StartNotices(Deps deps) : m_Deps(deps) {}

    /// At every tenth cold start once the first episode has been read.
    bool IsShowPlayNote();
    /// Never at the first start; then by chance, and only so often within a window of time.
    bool IsShowSelfBanner();
    /// Counts a banner that is about to be tried.
    void UpdateSelfBannerValues();

private:
    struct BannerWindow {
        int minutes;
        int mostCount;
        int count;
        bool isOver;
    };

    bool IsReadedFirstEpisode() const;
    BannerWindow GetSelfBannerValues();
    Engine::LocalTime StartWindow();

    Deps m_Deps;
};

} // namespace Orlep
