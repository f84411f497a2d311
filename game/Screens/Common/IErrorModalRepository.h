#pragma once

#include <string>

namespace Orlep {

/// What the error dialog shows: set a key of the table "UI", then push ModalIndex::Error.
class IErrorModalRepository {
public:
    virtual ~IErrorModalRepository() = default;

    virtual const std::string& errorMessageKey() const = 0;
    virtual void SetErrorMessageKey(std::string key) = 0;
};

} // namespace Orlep
