/*
 * Manages who is listening: a Subscription holds the action that unsubscribes, and a HandlerList
 * holds the handlers and lets them change while it calls them.
 */
#include "engine/Core/Stream.h"

#include "engine/Core/ScopeGuard.h"

#include <algorithm>

namespace Engine {

Subscription& Subscription::operator=(Subscription&& other) noexcept {
    // The old action runs as this local dies, when the new one is already in place.
    const Subscription replaced(std::exchange(m_Unsubscribe, std::exchange(other.m_Unsubscribe, nullptr)));
    return *this;
}

void Subscription::Reset() {
    if (const auto unsubscribe = std::exchange(m_Unsubscribe, nullptr)) unsubscribe();
}

Subscription Subscriptions::Bundle() && {
    return Subscription([all = std::make_shared<Subscriptions>(std::move(*this))] { all->Clear(); });
}

namespace Detail {

Subscription HandlerList::Add(std::shared_ptr<void> handler) {
    m_Handlers.push_back(std::move(handler));
    // Holds both weakly, so a subscription may outlive its list and does not keep its handler
    // alive.
    return Subscription([weak = weak_from_this(), added = std::weak_ptr(m_Handlers.back())] {
        const auto list = weak.lock();
        const auto alive = added.lock();
        if (list && alive) list->Remove(alive.get());
    });
}

void HandlerList::ForEach(const std::function<void(void*)>& call) {
    // A handler may destroy the subject, and with it the last other reference to this list.
    const auto self = shared_from_this();
    ++m_Emissions;
    const ScopeGuard compact([this] {
        if (--m_Emissions == 0) std::erase(m_Handlers, nullptr);
    });
    for (std::size_t index = 0, count = m_Handlers.size(); index < count; ++index) {
        // The local copy keeps a handler alive while it removes itself.
        if (const auto handler = m_Handlers[index]) call(handler.get());
    }
}

// An emission walks the list by index, so its slots are emptied but stay until it is over.
void HandlerList::Remove(const void* handler) {
    const auto slot = std::ranges::find(m_Handlers, handler, &std::shared_ptr<void>::get);
    if (slot == m_Handlers.end()) return;
    // Dropped last: a handler may hold other subscriptions to this list.
    const auto removed = std::move(*slot);
    if (m_Emissions == 0) m_Handlers.erase(slot);
}

void HandlerList::Clear() {
    // Leaves as many empty slots, so that an emission under way keeps valid indexes.
    const auto removed = std::exchange(m_Handlers, std::vector<std::shared_ptr<void>>(m_Handlers.size()));
}

} // namespace Detail
} // namespace Engine
