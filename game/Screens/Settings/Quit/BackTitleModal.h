#pragma once

#include "game/Screens/Common/ModalBase.h"
#include "game/Screens/Settings/WayToTitle.h"

namespace Orlep {

class IQuitPresenter;

/// What the back key asks in the candy store.
class BackTitleModal final : public ModalBase {
public:
    BackTitleModal(const ScreenContext& context, IQuitPresenter& presenter, const WayToTitle& exit);

    Task<> Begin() override;

private:
    Task<> MoveScene();

    IQuitPresenter& m_Presenter;
    const WayToTitle& m_Exit;
};

} // namespace Orlep
