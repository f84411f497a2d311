/*
 * Shows the text held by the message repository and, on closing, tells listeners which dialog had
 * sent it. OK and close share the path through CommonOnClose and differ only in their sound.
 */
#pragma once

#include "game/Screens/Common/IMigrationMessage.h"
#include "game/Screens/Common/ModalBase.h"

namespace Orlep {

class IMigrationMessagePresenter;

class MigrationMessage final : public ModalBase, public IMigrationMessage {
public:
    struct Deps {
        const ScreenContext& context;
        IMigrationMessagePresenter& presenter;
        const IMigrationMessageRepository& repository;
    };
    explicit MigrationMessage(Deps deps);

    Stream<ScreenIndex> onClose() override { return m_OnClose; }
    Task<> Begin() override;

private:
    void CommonOnClose(std::string_view seName);

    Deps m_Deps;
    Subject<ScreenIndex> m_OnClose;
};

} // namespace Orlep
