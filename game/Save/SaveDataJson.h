#pragma once

#include "game/Data/SaveData.h"

#include <string>
#include <string_view>

namespace Orlep {

/// One line of JSON: what the save file holds before it is enciphered.
std::string WriteSaveData(const SaveData& saveData, const Engine::IClock& clock);

/// A missing key leaves its default. Anything malformed raises an error.
SaveData ReadSaveData(std::string_view text, const Engine::IClock& clock);

} // namespace Orlep
