#pragma once

#include <utility>

namespace Engine {

/// Runs an action when its scope ends, also when the task that holds it is ended while it waits.
template <class Action>
class [[nodiscard]] ScopeGuard {
public:
    explicit ScopeGuard(Action action) : m_Action(std::move(action)) {}
    ScopeGuard(const ScopeGuard&) = delete;
    ScopeGuard& operator=(const ScopeGuard&) = delete;
    ~ScopeGuard() {
        if (m_Armed) m_Action();
    }

    void Dismiss() { m_Armed = false; }

private:
    Action m_Action;
    bool m_Armed = true;
};

} // namespace Engine
