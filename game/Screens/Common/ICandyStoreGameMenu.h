#pragma once

#include "engine/Core/Task.h"

namespace Orlep {

/// What dialogs may ask of the store page beneath them.
class ICandyStoreGameMenu {
public:
    virtual ~ICandyStoreGameMenu() = default;

    /// Sets the collection's badge and the letter.
    virtual void UpdateCollectionNew(bool isNew) = 0;
    /// Sets the task list's badge and the player's flag.
    virtual void UpdateTaskNew(bool isNew) = 0;
    /// Makes a change of season that is due, with its scenery and its music.
    virtual Engine::Task<> ForceChangeSeason() = 0;
    /// Refreshes the stage button.
    virtual void UpdateStage() = 0;
};

} // namespace Orlep
