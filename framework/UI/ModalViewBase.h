#pragma once

#include "framework/UI/ViewBase.h"

namespace Corvane {

class ModalMaskController;

/// A dialog's view: it opens in front of the others, over the one dimming mask that they share.
class ModalViewBase : public ViewBase {
public:
    explicit ModalViewBase(Node& node);

    Task<> Open() override;
    Task<> Close() override;

protected:
    void OnDestroy() override;
    ModalMaskController& maskController() const { return *m_ModalMaskController; }

private:
    Task<> ReleaseMask();

    Handle<ModalMaskController> m_ModalMaskController;
    bool m_IsCounted = false;
};

} // namespace Corvane
