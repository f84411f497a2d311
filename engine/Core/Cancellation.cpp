/*
 * Cancels a token through its own flag or through a token it is linked to.
 */
#include "engine/Core/Cancellation.h"

#include <algorithm>

namespace Engine {

bool CancellationToken::State::isCancelled() const {
    return cancelled || std::ranges::any_of(linked, &CancellationToken::isCancelled);
}

CancellationSource::CancellationSource(std::initializer_list<CancellationToken> linked) {
    m_Token.m_State = std::make_shared<CancellationToken::State>(false, linked);
}

// Tokens given out earlier keep the old state; the new one takes over the same links.
CancellationToken CancellationSource::Restart() {
    Cancel();
    m_Token.m_State = std::make_shared<CancellationToken::State>(false, m_Token.m_State->linked);
    return m_Token;
}

} // namespace Engine
