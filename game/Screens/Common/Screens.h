#pragma once

#include "framework/Common/Corvane.h"

/// Screens speak the vocabulary of the framework and the engine unqualified.
namespace Orlep {
using namespace Corvane;
} // namespace Orlep
