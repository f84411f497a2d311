#pragma once

#include "game/Screens/Common/ModalBase.h"

namespace Orlep {

/// A dialog before or after a stage. Its way out books something and then takes a moment, so once it has begun to
/// leave, it ignores its buttons and the back key until it next opens.
class StageModal : public ModalBase {
public:
    Task<> Begin() final {
        m_IsLeaving = false;
        return Show();
    }

protected:
    using ModalBase::ModalBase;

    virtual Task<> Show() = 0;

    /// Like Listen, for what the player does.
    template <class... Args, class Handler>
    void OnInput(const Stream<Args...>& input, Handler handler) {
        Listen(input.Where([this](const Args&...) { return !m_IsLeaving; }), std::move(handler));
    }
    void BeginLeaving() { m_IsLeaving = true; }

private:
    bool m_IsLeaving = false;
};

} // namespace Orlep
