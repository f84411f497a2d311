#pragma once

#include "game/Data/SaveData.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace Orlep {

/// The version of the save's layout that this game writes. A save without one is of the first.
constexpr int SaveVersion = 1;

/// The save is of a later layout than SaveVersion: it is to be kept, not read and not replaced.
class NewerSaveError : public std::runtime_error {
public:
    NewerSaveError();
};

/// One line of JSON: what the save file holds before it is enciphered.
std::string WriteSaveData(const SaveData& saveData, const Engine::IClock& clock);

/// A missing key leaves its default. A newer save raises NewerSaveError, and anything malformed another error.
SaveData ReadSaveData(std::string_view text, const Engine::IClock& clock);

} // namespace Orlep
