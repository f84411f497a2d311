/*
 * Turns a back end error code into its enumerator's name, so that 1074 gives "NotAuthenticated".
 */
#include "engine/Services/IBackend.h"

namespace Engine {

std::string ToString(BackendErrorCode code) {
    switch (code) {
    case BackendErrorCode::InvalidParams: return "InvalidParams";
    case BackendErrorCode::AccountNotFound: return "AccountNotFound";
    case BackendErrorCode::NotAuthenticated: return "NotAuthenticated";
    case BackendErrorCode::ServiceUnavailable: return "ServiceUnavailable";
    case BackendErrorCode::TooManyAttempts: return "TooManyAttempts";
    case BackendErrorCode::FunctionNotFound: return "FunctionNotFound";
    case BackendErrorCode::FunctionArgumentTooLarge: return "FunctionArgumentTooLarge";
    }
    // Reached by a value that matches no enumerator, which becomes its decimal digits: 1200 gives
    // "1200".
    return std::to_string(static_cast<int>(code));
}

} // namespace Engine
