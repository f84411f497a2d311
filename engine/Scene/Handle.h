#pragma once

#include <concepts>
#include <memory>
#include <stdexcept>

namespace Engine {

/// A checked reference to a node or a component: it turns empty the moment the node is destroyed.
/// Keep one to anything that may go before you do; a plain reference is fine for your own descendants.
template <typename T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T& target) : m_Target(&target), m_Alive(target.aliveFlag()) {}
    Handle(T* target) : m_Target(target), m_Alive(target ? target->aliveFlag() : nullptr) {}

    template <typename Derived>
        requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>)
    Handle(const Handle<Derived>& other) : m_Target(other.get()), m_Alive(other.m_Alive) {}

    /// The target, or null once it is destroyed.
    T* get() const { return m_Alive && *m_Alive ? m_Target : nullptr; }
    explicit operator bool() const { return get() != nullptr; }

    T& operator*() const {
        if (!*this) throw std::logic_error("A handle was used that is empty or whose node has been destroyed");
        return *m_Target;
    }
    T* operator->() const { return &**this; }

    friend bool operator==(const Handle& a, const Handle& b) { return a.get() == b.get(); }

private:
    template <typename>
    friend class Handle;

    T* m_Target = nullptr;
    std::shared_ptr<const bool> m_Alive;
};

} // namespace Engine
