#pragma once

#include "game/Server/Api.h"

namespace Orlep {

/// The texts of ModalIndex::MigrationMessage, and who asked for it. Set them, then push the dialog.
class IMigrationMessageRepository {
public:
    virtual ~IMigrationMessageRepository() = default;

    virtual const std::string& header() const = 0;
    virtual const std::string& message() const = 0;
    /// The calling dialog's index, or 0 for the store.
    virtual int fromIndex() const = 0;

    virtual void SetText(std::string header, std::string message, int fromIndex) = 0;
    /// Words the outcome of a call. `resultCode` is that of the reply, if there was one.
    virtual void SetErrorText(ServerErrorCode errorCode, std::optional<int> resultCode,
                              const std::optional<Engine::BackendError>& error, int fromIndex) = 0;
};

} // namespace Orlep
