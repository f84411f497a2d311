#pragma once

#include "framework/Common/Screen.h"
#include "game/Screens/Common/Screens.h"
#include "game/Server/Api.h"

namespace Orlep {

/// The one-button notice about the back end. Fill IMigrationMessageRepository, then push ModalIndex::MigrationMessage.
class IMigrationMessage {
public:
    virtual ~IMigrationMessage() = default;

    /// The stored `fromIndex`, as soon as the notice has asked to be popped. A listener heeds only its own index.
    virtual Stream<ScreenIndex> onClose() = 0;
};

/// The texts of the next notice, and who asks for it: a dialog by its index, the candy store as ModalIndex::Empty.
class IMigrationMessageRepository {
public:
    virtual ~IMigrationMessageRepository() = default;

    virtual const std::string& header() const = 0;
    virtual const std::string& message() const = 0;
    virtual ScreenIndex fromIndex() const = 0;

    virtual void SetText(std::string header, std::string message, ScreenIndex fromIndex) = 0;
    /// Words the outcome of a handover call. A plain success changes only the index.
    virtual void SetErrorText(ServerErrorCode errorCode, std::optional<int> resultCode,
                              const std::optional<BackendError>& error, ScreenIndex fromIndex) = 0;
};

} // namespace Orlep
