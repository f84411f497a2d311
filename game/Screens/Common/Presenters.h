#pragma once

// What a presenter's header needs.
#include "framework/Common/Presenter.h"
#include "game/Screens/Common/Screens.h"
