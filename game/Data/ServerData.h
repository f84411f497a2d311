#pragma once

#include "engine/Core/Time.h"

#include <string>
#include <vector>

namespace Orlep {

/// Who the player is to the back end, and what is under way with it. The save record and the server controller share
/// one object: that is how an id from the title's login reaches the game scene.
struct ServerData {
    enum class MigrationState { None, Running };
    enum class DeleteAccountState { None, Running };

    std::string playerId{}; ///< Empty until the first login.
    std::string deviceId{};

    // A handover into this device, from its start until it is settled.
    MigrationState migrationState = MigrationState::None;
    std::string migrationPlayerId{};
    std::string migrationDeviceId{};

    std::string processLogTimeText = "20250101000000"; ///< The last upload, as client time text.
    std::string termConfirmLanguage{};                 ///< Empty until the terms are confirmed.
    std::vector<int> allPresentReceivedIds{};
    std::vector<int> userPresentReceivedIds{};
    DeleteAccountState deleteAccountState = DeleteAccountState::None;
    /// The ids of a deleted account until the back end has deleted it too.
    std::string deletingPlayerId{};
    std::string deletingDeviceId{};

    Engine::LocalTime processLogTime(const Engine::IClock& clock) const;
    void SetProcessLogTime(Engine::LocalTime time);

    bool operator==(const ServerData&) const = default;
};

} // namespace Orlep
