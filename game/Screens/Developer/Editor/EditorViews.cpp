/*
 * Implements the small input and sprite helpers that the editor's components share.
 */
#include "game/Screens/Developer/Editor/EditorViews.h"

#include "engine/Scene/World.h"

namespace Orlep::Editor {

bool EditorComponent::IsShiftHeld() const {
    return world().input().IsHeld(Key::Shift);
}

Stream<> EditorComponent::OnChosen(ToggleBase& toggle) {
    // Drops the clicks that switch a toggle off, then the value itself.
    return toggle.onClickObserve().Where([](bool isOn) { return isOn; }).AsSignal();
}

void ShowSprite(Image& image, std::string_view sprite) {
    if (sprite.empty())
        image.SetSprite(static_cast<const SpriteInfo*>(nullptr));
    else
        image.SetSprite(sprite);
}

} // namespace Orlep::Editor
