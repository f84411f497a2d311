#pragma once

#include "framework/Common/Screen.h"

namespace Corvane {

/// How the game asks for another page. A request made while a move runs is dropped.
class IMenuStateChanger {
public:
    virtual ~IMenuStateChanger() = default;

    /// Goes to a page and forgets the history.
    virtual void ChangeIndex(ScreenIndex index) = 0;
    /// Goes to a page and remembers the current one for PrevIndex.
    virtual void NextIndex(ScreenIndex index) = 0;
    virtual void PrevIndex() = 0;

    /// The current page; MenuDefine::emptyIndex before the first and during a move.
    virtual ScreenIndex activeIndex() const = 0;

    // For the state machine.
    virtual Stream<ScreenIndex> changeIndex() const = 0;
    virtual Stream<ScreenIndex> nextIndex() const = 0;
    virtual Stream<> prevIndex() const = 0;
    virtual void SetActiveIndex(ScreenIndex index) = 0;
};

} // namespace Corvane
