#pragma once

#include "tools/Bake/System.h"

#include <array>

namespace Orlep::Stages {

/// What a drawing is for.
enum class Role { Shape, Field, Blocks, Lanterns, Fixtures, Riders, Panels, Groups, Treasures };

constexpr auto MemberNames(Role) {
    return std::to_array<std::string_view>(
        {"Shape", "Field", "Blocks", "Lanterns", "Fixtures", "Riders", "Panels", "Groups", "Treasures"});
}

enum class Anchor { Bottom, Middle, Top };

constexpr auto MemberNames(Anchor) {
    return std::to_array<std::string_view>({"Bottom", "Middle", "Top"});
}

/// A board's outline or an arrangement of obstacles, drawn by hand in tools/Stages/Drawings.
struct Drawing {
    static constexpr char Blank = '.';

    Role role = Role::Shape;
    std::string name;
    std::vector<Anchor> anchors;
    /// The top row first.
    std::vector<std::string> rows;

    /// Without its middle column.
    Drawing Narrowed() const;
};

class Drawings {
public:
    explicit Drawings(const Bake::Path& folder);

    const std::vector<Drawing>& For(Role role) const { return m_ByRole.at(static_cast<std::size_t>(role)); }

private:
    std::array<std::vector<Drawing>, MemberNames(Role{}).size()> m_ByRole;
};

} // namespace Orlep::Stages
