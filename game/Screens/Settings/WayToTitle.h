#pragma once

#include "engine/Services/ISceneLoader.h"
#include "framework/UI/ITransition.h"
#include "game/Save/ISaveDataManager.h"
#include "game/Services/IAdManager.h"

namespace Orlep {

/// What it takes to leave the game for the title. The two dialogs that do so go about it in different orders.
struct WayToTitle {
    IAdManager& ads;
    ISaveDataManager& save;
    Corvane::ITransition& transition;
    Engine::ISceneLoader& scenes;
};

} // namespace Orlep
