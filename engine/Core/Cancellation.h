#pragma once

#include <initializer_list>
#include <memory>
#include <vector>

namespace Engine {

/// What awaiting a cancelled task throws. Left uncaught it cancels the awaiting task too, silently.
/// It is no std::exception, so that a handler for errors lets it pass.
struct Cancelled {};

/// The reading end of a CancellationSource. A default token is never cancelled.
/// Waits look at their token once a frame.
class CancellationToken {
public:
    bool isCancelled() const { return m_State && m_State->isCancelled(); }
    void ThrowIfCancelled() const {
        if (isCancelled()) throw Cancelled{};
    }

private:
    friend class CancellationSource;

    struct State {
        bool cancelled = false;
        std::vector<CancellationToken> linked;
        bool isCancelled() const;
    };
    std::shared_ptr<State> m_State;
};

/// Cancels the waits that were given its token. Dropping a source cancels nothing.
class CancellationSource {
public:
    CancellationSource() : CancellationSource(std::initializer_list<CancellationToken>{}) {}
    /// A source that also counts as cancelled once any of `linked` is.
    explicit CancellationSource(std::initializer_list<CancellationToken> linked);

    CancellationToken token() const { return m_Token; }
    bool isCancelled() const { return m_Token.isCancelled(); }

    void Cancel() { m_Token.m_State->cancelled = true; }
    /// Cancels the tokens given out so far and returns a fresh one, with the same links.
    CancellationToken Restart();

private:
    CancellationToken m_Token;
};

} // namespace Engine
