/*
 * Turns ready texts, or the outcome of a call, into the header and message that the message dialog
 * reads. SetErrorText separates failed calls from answers: an OK error code leads to SetVerdict,
 * which goes by the result code. SetEntries then looks up the texts and fills in a code for the
 * player to see.
 */
#include "game/Screens/Account/Message/MigrationMessageRepository.h"

#include "engine/Core/Format.h"
#include "game/Services/ILocalizeController.h"

namespace Orlep {
namespace {

// An empty resultCode equals none of the codes. Codes of different enums are compared by their
// numbers alone.
template <class... Codes>
bool IsOneOf(std::optional<int> resultCode, Codes... codes) {
    return ((resultCode == static_cast<int>(codes)) || ...);
}

} // namespace

void MigrationMessageRepository::SetText(std::string header, std::string message, ScreenIndex fromIndex) {
    m_Header = std::move(header);
    m_Message = std::move(message);
    m_FromIndex = fromIndex;
}

void MigrationMessageRepository::SetErrorText(ServerErrorCode errorCode, std::optional<int> resultCode,
                                              const std::optional<BackendError>& error, ScreenIndex fromIndex) {
    m_FromIndex = fromIndex;
    if (errorCode == ServerErrorCode::OK) {
        SetVerdict(resultCode);
    } else if (errorCode == ServerErrorCode::InternetNotReacable) {
        SetEntries("STR_NETWORK_ERROR_TOP", "STR_NETWORK_ERROR_DESC", ToString(errorCode));
    } else {
        // A back-end error numbered 12 is shown as S12. Without one, the text of errorCode follows
        // the S.
        const std::string cause = error ? std::to_string(static_cast<int>(error->code)) : ToString(errorCode);
        SetEntries("STR_HANDOVER_ERROR_TOP", "STR_HANDOVER_ERROR2_DESC", "S" + cause);
    }
}

void MigrationMessageRepository::SetVerdict(std::optional<int> resultCode) {
    using enum RunMigrationResultCode;
    if (IsOneOf(resultCode, OK)) return;

    // A result code of 7 is shown as A7, a missing one as a bare A with the general error text.
    const std::string code = "A" + (resultCode ? std::to_string(*resultCode) : "");
    if (IsOneOf(resultCode, AliveMigrationResultCode::MigrationCompleted)) {
        SetEntries("STR_HANDOVER_TOP", "STR_HANDOVER_TRANSFER_COMPLETED_DESC", code);
    } else if (IsOneOf(resultCode, InvalidState, InvalidUser, InvalidPassword)) {
        SetEntries("STR_HANDOVER_ERROR_TOP", "STR_HANDOVER_ERROR1_DESC", code);
    } else {
        SetEntries("STR_HANDOVER_ERROR_TOP", "STR_HANDOVER_ERROR2_DESC", code);
    }
}

void MigrationMessageRepository::SetEntries(std::string_view headerKey, std::string_view messageKey,
                                            const std::string& code) {
    m_Header = m_Localize.GetEntry("UI", headerKey);
    m_Message = Format(m_Localize.GetEntry("UI", messageKey), code);
}

} // namespace Orlep
