#pragma once

#include "game/Screens/Common/ModalBase.h"

namespace Orlep {

class IConfirmPresenter;
class IConfirmRepository;

/// The general message dialog. It shows what IConfirmRepository holds, and runs the action that goes with the answer.
class ConfirmModal final : public ModalBase {
public:
    struct Deps {
        const ScreenContext& context;
        IConfirmPresenter& presenter;
        IConfirmRepository& repository;
    };
    explicit ConfirmModal(Deps deps);

    Task<> Begin() override;

private:
    void Answer(bool isYes);

    Deps m_Deps;
};

} // namespace Orlep
