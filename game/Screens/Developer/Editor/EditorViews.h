#pragma once

// What the editor's views need. They are plain components of one layout, shown and hidden without animation.

#include "framework/UI/Widgets.h"
#include "game/Screens/Common/Screens.h"

namespace Orlep::Editor {

/// A component of the editor's layout.
class EditorComponent : public Component {
public:
    using Component::Component;

protected:
    void Log(std::string_view line) const { loop().log().Debug(line); }
    bool IsShiftHeld() const;
    /// The clicks that leave a toggle on. Unlike its changes, they also come when it was on already.
    static Stream<> OnChosen(ToggleBase& toggle);
};

/// An empty name shows nothing.
void ShowSprite(Image& image, std::string_view sprite);

} // namespace Orlep::Editor
