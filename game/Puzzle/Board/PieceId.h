#pragma once

#include "engine/Core/Random.h"

#include <functional>
#include <string>
#include <string_view>

namespace Orlep::Puzzle {

/// A random id: of a piece, a missile, an item activation or a source of damage. The default value stands for
/// "no id", so two missing ids compare equal.
class PieceId {
public:
    constexpr PieceId() = default;

    static PieceId Draw(Engine::Random& random) { return PieceId(random.NewGuid()); }
    /// Reads what ToString wrote; any other text gives no id.
    static PieceId Parse(std::string_view text);

    /// 32 lower-case hexadecimal digits, or nothing for a missing id.
    std::string ToString() const { return empty() ? std::string() : m_Guid.ToString(); }
    bool empty() const { return m_Guid == Engine::Guid{}; }
    std::size_t hash() const { return m_Guid.high ^ m_Guid.low; }
    auto operator<=>(const PieceId&) const = default;

private:
    explicit PieceId(Engine::Guid guid) : m_Guid(guid) {}

    Engine::Guid m_Guid;
};

} // namespace Orlep::Puzzle

template <>
struct std::hash<Orlep::Puzzle::PieceId> {
    std::size_t operator()(Orlep::Puzzle::PieceId id) const { return id.hash(); }
};
