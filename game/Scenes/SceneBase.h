#pragma once

#include "framework/Common/ILogger.h"
#include "framework/Common/SceneBase.h"
#include "game/Data/MenuIndex.h"
#include "game/Screens/Common/Screens.h"

namespace Orlep {

class FontManager;
class IInitializer;

/// The services that every scene's root has.
struct SceneContext {
    FrameLoop& loop;
    ILogger& logger;
    IMenuStateMachine& menuStateMachine;
    IAudioPlayer& audioPlayer;
    FontManager& fontManager;
    IInitializer& initializer;
};

/// Runs the start-up that all scenes share, so that every page finds sounds, fonts, remote values and texts ready.
class SceneBase : public Corvane::SceneBase {
public:
    /// `name` is for the log.
    SceneBase(const SceneContext& context, std::string name);
    ~SceneBase() override;

    void Construct() override;

protected:
    Task<> Init() override;

private:
    const SceneContext& m_Context;
    std::string m_Name;
};

} // namespace Orlep
