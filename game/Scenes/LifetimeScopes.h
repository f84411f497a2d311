#pragma once

// The scopes, outermost first. A scene's container holds the framework's scope, the base scope and its own.

#include "engine/Core/Container.h"

namespace Orlep {

namespace RootLifetimeScope {
void Configure(Engine::Container& root);
}

namespace BaseLifetimeScope {
void Configure(Engine::Container& scope);
}

namespace TitleLifetimeScope {
void Configure(Engine::Container& scope);
}

namespace GameLifetimeScope {
void Configure(Engine::Container& scope);
}

namespace PuzzleEdiorLifetimeScope {
void Configure(Engine::Container& scope);
}

namespace PuzzleTestLifetimeScope {
void Configure(Engine::Container& scope);
}

} // namespace Orlep
