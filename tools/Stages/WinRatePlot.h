#pragma once

#include <string>

namespace Orlep::Stages {

/// An SVG picture of the win rate over the stage numbers and the bands, from the lines that `play` prints.
std::string PlotWinRate(const std::string& results);

} // namespace Orlep::Stages
