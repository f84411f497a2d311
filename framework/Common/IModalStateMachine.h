#pragma once

#include "framework/Common/Screen.h"

namespace Corvane {

/// Keeps the stack of open dialogs. The game reaches it through IModalStateChanger.
class IModalStateMachine {
public:
    virtual ~IModalStateMachine() = default;

    virtual Task<> ChangeIndex(ScreenIndex nextIndex) = 0;
    virtual Task<> PushIndex(ScreenIndex addIndex) = 0;
    /// The front dialog leaves the stack at once, and closes when its turn comes.
    virtual Task<> PopIndex() = 0;
    virtual void Update(float deltaTime) = 0;

    /// The open dialogs, back to front.
    virtual std::vector<ScreenIndex> openIndices() const = 0;
    int GetActiveModalCount() const { return static_cast<int>(openIndices().size()); }
};

} // namespace Corvane
