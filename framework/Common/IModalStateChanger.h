#pragma once

#include "framework/Common/Screen.h"

namespace Corvane {

/// How the game opens and closes dialogs. When nothing else is under way a request starts inside the call.
/// A dropped change or push is noted in the log, naming both dialogs.
class IModalStateChanger {
public:
    virtual ~IModalStateChanger() = default;

    /// Closes every dialog and opens this one. Dropped while another change or push is pending.
    virtual void Change(ScreenIndex index) = 0;
    /// Opens a dialog above the others. Dropped while another change or push is pending.
    virtual void Push(ScreenIndex index) = 0;
    /// Closes the front dialog. Never dropped.
    virtual void Pop() = 0;

    /// The front dialog after the last finished operation, or ModalDefine::emptyIndex.
    virtual ScreenIndex activeIndex() const = 0;
    /// The pending change or push, or ModalDefine::emptyIndex.
    virtual ScreenIndex reserveIndex() const = 0;

    void CloseAll() { Change(ModalDefine::emptyIndex); }
    bool hasActive() const { return activeIndex() != ModalDefine::emptyIndex; }
    /// Whether a change or push would be dropped now.
    bool isReserved() const { return reserveIndex() != ModalDefine::emptyIndex; }

    // For the state machine.
    virtual Stream<ScreenIndex> changeIndex() const = 0;
    virtual Stream<ScreenIndex> pushIndex() const = 0;
    virtual Stream<> popIndex() const = 0;
    virtual void SetActiveIndex(ScreenIndex index) = 0;
    virtual void SetReserveIndex(ScreenIndex index) = 0;
};

} // namespace Corvane
