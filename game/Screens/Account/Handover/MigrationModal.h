#pragma once

#include "game/Screens/Common/IMaskControllers.h"
#include "game/Screens/Common/IMigrationMessage.h"
#include "game/Screens/Common/ModalBase.h"
#include "game/Server/IServerController.h"

namespace Orlep {

class AccountKeeper;

/// The services of every handover dialog that calls the back end.
struct MigrationContext {
    const ScreenContext& screen;
    IServerController& server;
    AccountKeeper& account;
    INetworkMaskController& networkMask;
    IManualModalMaskController& manualMask;
    IMigrationMessage& message;
    IMigrationMessageRepository& messageRepository;
};

/// A handover dialog that calls the back end and reports through the message dialog. The title switches the manual
/// mask on before the first of them, and the one that ends the handover switches it off.
class MigrationModal : public ModalBase {
protected:
    MigrationModal(const MigrationContext& context, ModalIndex selfIndex, IPresenter& presenter);

    IServerController& server() const { return m_Context.server; }
    AccountKeeper& account() const { return m_Context.account; }
    INetworkMaskController& networkMask() const { return m_Context.networkMask; }

    /// Finishes when the network mask is up, and has been for a frame.
    Task<> RaiseNetworkMask() const;

    /// Whether the back end answered with that result code.
    template <class Reply, class Code>
    static bool Answered(const ApiResult<Reply>& outcome, Code code) {
        return outcome.isOk() && outcome.result && outcome.result->resultCode == code;
    }

    template <class Reply>
    void CallErrorModal(const ApiResult<Reply>& outcome) const {
        const auto code = outcome.result ? std::optional(static_cast<int>(outcome.result->resultCode)) : std::nullopt;
        CallErrorModal(outcome.errorCode, code, outcome.error);
    }
    void CallErrorModal(ServerErrorCode errorCode, std::optional<int> resultCode = {},
                        const std::optional<BackendError>& error = {}) const;
    void ShowMessage(std::string_view messageKey) const;
    /// A message of this dialog's own has popped itself.
    Stream<> onMessageClosed() const;

    /// Gives the title page back to the player.
    void EndHandover() const { m_Context.manualMask.Off(); }
    /// The same, but the title starts afresh, with whatever account the save then holds.
    void EndHandoverAtSplash() const;

private:
    const MigrationContext& m_Context;
};

} // namespace Orlep
