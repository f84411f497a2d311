/*
 * Holds a single message for the message dialog, with the index of the dialog that sent it. Each
 * setter overwrites the one before, so a sender sets its text right before it pushes the dialog.
 */
#pragma once

#include "game/Screens/Common/IMigrationMessage.h"

namespace Orlep {

class ILocalizeController;

class MigrationMessageRepository final : public IMigrationMessageRepository {
public:
    explicit MigrationMessageRepository(ILocalizeController& localize) : m_Localize(localize) {}

    // The header and message are returned by reference, so a later setter changes what a caller
    // still holds.
    const std::string& header() const override { return m_Header; }
    const std::string& message() const override { return m_Message; }
    ScreenIndex fromIndex() const override { return m_FromIndex; }

    void SetText(std::string header, std::string message, ScreenIndex fromIndex) override;
    void SetErrorText(ServerErrorCode errorCode, std::optional<int> resultCode,
                      const std::optional<BackendError>& error, ScreenIndex fromIndex) override;

private:
    void SetVerdict(std::optional<int> resultCode);
    void SetEntries(std::string_view headerKey, std::string_view messageKey, const std::string& code);

    ILocalizeController& m_Localize;
    std::string m_Header;
    std::string m_Message;
    ScreenIndex m_FromIndex;
};

} // namespace Orlep
