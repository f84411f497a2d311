#pragma once

#include "game/Screens/Common/ScreenBase.h"

namespace Orlep {

/// A dialog. As it stands it opens and closes its presenter; a dialog adds what its events mean.
class ModalBase : public ScreenBase, public IModal {
public:
    ScreenIndex selfIndex() const final { return m_SelfIndex; }
    Task<> Begin() override { return m_Presenter.Open(); }
    void Tick(float) override {}
    Task<> Close() override { return CloseView(); }
    Task<> Withdraw() final { return CloseView(); }

protected:
    /// Closes the view, as Close and Withdraw both do.
    virtual Task<> CloseView() { return m_Presenter.Close(); }

    ModalBase(const ScreenContext& context, ModalIndex selfIndex, IPresenter& presenter)
        : ScreenBase(context), m_SelfIndex(selfIndex), m_Presenter(presenter) {}

    bool isInFront() const { return modals().activeIndex() == m_SelfIndex; }
    /// The back key, while this dialog is in front.
    Stream<> onBack() const {
        return backKey().onBack().Where([this] { return isInFront(); });
    }
    /// The view's way out, its cross or its mask, or the back key while this dialog is in front.
    Stream<> closeOrBack(const Stream<>& close) const { return Merge(close, onBack()); }
    /// Leaves with the cancel sound.
    void Dismiss() const {
        PlayCancel();
        modals().Pop();
    }
    /// Leaves with the cancel sound by the view's way out or by the back key.
    void DismissOn(const Stream<>& close) {
        Listen(closeOrBack(close), [this] { Dismiss(); });
    }

private:
    ModalIndex m_SelfIndex;
    IPresenter& m_Presenter;
};

} // namespace Orlep
