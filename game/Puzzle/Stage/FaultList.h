#pragma once

#include "game/Puzzle/Board/Describe.h"
#include "game/Puzzle/Stage/StageValidator.h"

namespace Orlep::Puzzle {

/// Collects the rules that a stage breaks. The text of a rule that holds is never built.
class FaultList {
public:
    template <typename... Arguments>
    bool RequireAt(PiecePosition cell, bool holds, std::string_view rule, const Arguments&... arguments) {
        if (!holds) m_Faults.push_back({cell, Describe(rule, arguments...)});
        return holds;
    }

    template <typename... Arguments>
    bool Require(bool holds, std::string_view rule, const Arguments&... arguments) {
        return RequireAt(PiecePosition::empty(), holds, rule, arguments...);
    }

    const StageFaults& faults() const { return m_Faults; }

private:
    StageFaults m_Faults;
};

} // namespace Orlep::Puzzle
