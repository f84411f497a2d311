#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Orlep {

class Driver;

/// Runs one line of a script and gives what it prints, if anything. Blank lines and those that begin with # do
/// nothing. Throws DriveError, quoting the line, when it is not understood or fails.
std::optional<std::string> RunCommand(Driver& driver, std::string_view line);

/// The commands and the faults, for --help.
std::string DescribeCommands();

} // namespace Orlep
