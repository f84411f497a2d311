#include "game/Screens/Title/RegisterTitle.h"

#include "engine/Core/Container.h"
#include "game/Screens/Title/TitleCounter.h"

namespace Orlep {

void RegisterTitleCounter(Engine::Container& root) {
    root.Add<TitleCounter, ITitleCounter>();
}

} // namespace Orlep
