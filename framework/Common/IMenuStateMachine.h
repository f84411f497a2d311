#pragma once

#include "framework/Common/Screen.h"

namespace Corvane {

/// Runs one page move at a time. Only a scene's start-up calls it; all else goes through IMenuStateChanger.
class IMenuStateMachine {
public:
    virtual ~IMenuStateMachine() = default;

    virtual Task<> ChangeIndex(ScreenIndex index) = 0;
    /// To a page that is in the history already, this is a jump back.
    virtual Task<> NextIndex(ScreenIndex nextIndex) = 0;
    virtual Task<> PrevIndex() = 0;
    virtual ScreenIndex GetPrevIndex() const = 0;
    virtual void Update(float deltaTime) = 0;
};

/// The page at the base of the history, and the one last added to it.
class IMenuStateRepository {
public:
    virtual ~IMenuStateRepository() = default;

    virtual ScreenIndex baseIndex() const = 0;
    virtual ScreenIndex prevIndex() const = 0;
    virtual void SetBaseIndex(ScreenIndex index) = 0;
    virtual void SetPrevIndex(ScreenIndex index) = 0;
};

} // namespace Corvane
