#pragma once

#include "game/Screens/Common/ModalBase.h"

namespace Corvane {
class ITransition;
}

namespace Engine {
class IPreferences;
class ISceneLoader;
} // namespace Engine

namespace Orlep {

class AccountKeeper;
class IAdManager;
class IDeleteAccountInputPresenter;
class ITitleCounter;

/// Deletes the account from this device, and starts again at the splash. The title then says that it is done.
class DeleteAccountInput final : public ModalBase {
public:
    struct Deps {
        const ScreenContext& context;
        IDeleteAccountInputPresenter& presenter;
        AccountKeeper& account;
        IPreferences& preferences;
        ITitleCounter& titleCounter;
        IAdManager& ads;
        ITransition& transition;
        ISceneLoader& scenes;
    };
    explicit DeleteAccountInput(Deps deps);

    Task<> Begin() override;

private:
    void Fire();
    Task<> MoveScene();

    Deps m_Deps;
    bool m_IsPressDelete = false;
};

} // namespace Orlep
