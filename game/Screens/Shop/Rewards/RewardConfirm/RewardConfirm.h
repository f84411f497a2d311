/*
 * A modal that shows one bundle and reports when it is closed. Begin takes the bundle from the
 * repository and hands it to the presenter, whose close signal pops the modal and is then passed
 * on through onClose.
 */
#pragma once

#include "game/Screens/Common/ModalBase.h"
#include "game/Screens/Shop/Rewards/RewardConfirm/RewardConfirmPresenter.h"
#include "game/Screens/Shop/Rewards/RewardConfirm/RewardConfirmRepository.h"

namespace Orlep {

class IRewardConfirm {
public:
    virtual ~IRewardConfirm() = default;

    virtual Stream<> onClose() = 0;
};

/// Shows what the grandmother has just given. It closes without a sound, and the back key leaves it open.
class RewardConfirm final : public ModalBase, public IRewardConfirm {
public:
    RewardConfirm(const ScreenContext& context, IRewardConfirmPresenter& presenter,
                  const IRewardConfirmRepository& repository)
        : ModalBase(context, ModalIndex::GrandmaRewardConfirm, presenter),
          m_Presenter(presenter),
          m_Repository(repository) {
        Listen(presenter.onClose(), [this] {
            // Popped before publishing, so that a modal pushed by a listener is not the one that
            // this pop removes.
            modals().Pop();
            m_OnClose.Publish();
        });
    }

    Stream<> onClose() override { return m_OnClose; }

    Task<> Begin() override { return m_Presenter.Open(m_Repository.request().data); }

private:
    IRewardConfirmPresenter& m_Presenter;
    const IRewardConfirmRepository& m_Repository;
    Subject<> m_OnClose;
};

} // namespace Orlep
