#pragma once

// What nearly every view binds.
#include "engine/Scene/Animator.h"
#include "engine/Ui/Image.h"
#include "framework/UI/ButtonBase.h"
#include "framework/UI/TextBase.h"
#include "framework/UI/ToggleBase.h"

namespace Engine {
class Layouts;
}

namespace Corvane {

/// Has layouts build the framework's widgets and screen-fitting components.
void RegisterLayoutElements(Layouts& layouts);

} // namespace Corvane
