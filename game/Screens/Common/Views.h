#pragma once

// What a view's header needs.
#include "framework/UI/ModalViewBase.h"
#include "game/Screens/Common/Screens.h"
