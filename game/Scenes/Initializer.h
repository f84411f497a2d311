#pragma once

#include "engine/Core/Owner.h"
#include "engine/Core/Time.h"

namespace Orlep {

class IAnalyticsManager;
class ILocalizeController;
class IRemoteConfig;
class PushMessaging;

/// Starts the services that a scene's first page relies on.
class IInitializer {
public:
    virtual ~IInitializer() = default;
    virtual Engine::Task<> Init() = 0;
};

class Initializer final : public Engine::Owner, public IInitializer {
public:
    struct Deps {
        Engine::FrameLoop& loop;
        IRemoteConfig& remoteConfig;
        IAnalyticsManager& analytics;
        PushMessaging& pushMessaging;
        ILocalizeController& localize;
    };
    explicit Initializer(Deps deps) : Owner(deps.loop), m_Deps(deps) {}

    Engine::Task<> Init() override;

private:
    Deps m_Deps;
};

namespace CultureInitializer {
/// Makes every number and date text of the process independent of the device's language and calendar.
void Init(Engine::ILog& log, const Engine::IClock& clock);
} // namespace CultureInitializer

} // namespace Orlep
