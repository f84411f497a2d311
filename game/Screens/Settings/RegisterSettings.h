#pragma once

namespace Engine {
class Container;
}

namespace Orlep {

/// For the title: settings and help, and the language, credits, terms and quit dialogs.
void RegisterTitleSettings(Engine::Container& scope);

/// For the game scene: settings and help, and the story help, back-to-title and error dialogs.
void RegisterGameSettings(Engine::Container& scope);

} // namespace Orlep
