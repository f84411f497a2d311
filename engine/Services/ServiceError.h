#pragma once

#include <stdexcept>
#include <string>

namespace Engine {

/// A hosted service could not do what was asked. An outage is to be expected: callers log it as a plain line.
class ServiceError : public std::runtime_error {
public:
    enum Code { Internal = 1, Network = 2 };

    ServiceError(Code code, const std::string& message) : std::runtime_error(message), m_Code(code) {}

    int code() const { return m_Code; }

private:
    Code m_Code;
};

} // namespace Engine
