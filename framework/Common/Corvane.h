#pragma once

#include "engine/Core/Owner.h"

/// The screen framework. It speaks the engine's vocabulary unqualified.
namespace Corvane {
using namespace Engine;
} // namespace Corvane
