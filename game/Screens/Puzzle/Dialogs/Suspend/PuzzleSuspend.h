#pragma once

#include "game/Screens/Common/ModalBase.h"

namespace Orlep {

class IPuzzleSuspendPresenter;

/// Asks twice whether to leave a stage, and books nothing. No screen opens it: the puzzle page has GameOption.
class PuzzleSuspend : public ModalBase {
public:
    PuzzleSuspend(const ScreenContext& context, IPuzzleSuspendPresenter& presenter);

protected:
    /// After the second yes: closes every dialog and goes back to the store.
    virtual void Leave();

private:
    void Finish();

    IPuzzleSuspendPresenter& m_Presenter;
    bool m_IsActiveRewardContent = false;
};

} // namespace Orlep
