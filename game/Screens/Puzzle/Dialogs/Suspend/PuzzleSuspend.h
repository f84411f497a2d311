#pragma once

#include "game/Screens/Common/ModalBase.h"

namespace Orlep {

class IPuzzleSuspendPresenter;

/// Asks twice whether to leave a stage, and books nothing. No screen opens it: the puzzle page has GameOption.
class PuzzleSuspend final : public ModalBase {
public:
    PuzzleSuspend(const ScreenContext& context, IPuzzleSuspendPresenter& presenter);

private:
    void Finish();

    IPuzzleSuspendPresenter& m_Presenter;
    bool m_IsActiveRewardContent = false;
};

} // namespace Orlep
