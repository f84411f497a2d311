#pragma once

#include <functional>
#include <map>

namespace Orlep {

/// Gains that are paid for already, and wait only for an animation. A save that came first would hold the cost
/// without the gain, so it settles them all. Each is granted exactly once.
class PendingGrants {
public:
    using Ticket = int;

    Ticket Add(std::function<void()> grant) {
        m_Grants.emplace(m_NextTicket, std::move(grant));
        return m_NextTicket++;
    }

    /// Does nothing if it has been settled already.
    void Settle(Ticket ticket) {
        if (const auto entry = m_Grants.extract(ticket)) entry.mapped()();
    }

    /// Oldest first.
    void SettleAll() {
        while (!m_Grants.empty()) Settle(m_Grants.begin()->first);
    }

private:
    std::map<Ticket, std::function<void()>> m_Grants;
    Ticket m_NextTicket = 0;
};

} // namespace Orlep
