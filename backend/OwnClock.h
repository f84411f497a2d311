#pragma once

#include "backend/Sqlite.h"
#include "engine/Core/Time.h"

namespace Orlep::Backend {

/// The back end's own time: the system's, but never earlier than the latest time that its file has seen, so that no
/// clock set back, the caller's or the system's, opens a window that has closed. Keeps the latest in the file.
Engine::UtcTime OwnNow(Database& database, const Engine::IClock& system);

} // namespace Orlep::Backend
