#pragma once

#include <utility>

namespace Orlep {

/// What a dialog is to show, carried from its opener: the opener sets the request, then opens the dialog, which
/// reads it. The request is one plain struct, so each dialog states only its fields.
template <class Request>
class IRequestSlot {
public:
    virtual ~IRequestSlot() = default;

    virtual const Request& request() const = 0;
    virtual void Set(Request request) = 0;
};

template <class Request>
class RequestSlot final : public IRequestSlot<Request> {
public:
    const Request& request() const override { return m_Request; }
    void Set(Request request) override { m_Request = std::move(request); }

private:
    Request m_Request{};
};

} // namespace Orlep
