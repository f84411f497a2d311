#pragma once

#include "game/Data/ServerData.h"
#include "game/Screens/Account/Deletion/Finish/DeleteAccountFinishPresenter.h"
#include "game/Screens/Common/ModalBase.h"
#include "game/Server/IServerController.h"

namespace Orlep {

/// Says that the account is gone. It comes at every start until its closing has reached the save.
class DeleteAccountFinish final : public ModalBase {
public:
    DeleteAccountFinish(const ScreenContext& context, IDeleteAccountFinishPresenter& presenter,
                        IServerController& server)
        : ModalBase(context, ModalIndex::DeleteAccountFinish, presenter) {
        Listen(presenter.onClose(), [this, &server] {
            server.serverData()->deleteAccountState = ServerData::DeleteAccountState::None;
            PlayClick();
            modals().Pop();
        });
    }
};

} // namespace Orlep
