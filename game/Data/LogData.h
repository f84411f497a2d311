#pragma once

#include <cstdint>
#include <vector>

namespace Orlep {

/// The action log as the save holds it.
struct LogData {
    /// The pending records in their wire form. No bytes mean no records.
    std::vector<std::uint8_t> serializedLogList;
    /// The id of the next record.
    int logIdCounter = 0;
    /// Records that the back end refused as breaking the rules of the game, in the same form. They are kept, but never
    /// sent again: the back end would then take them after the records that followed them.
    std::vector<std::uint8_t> serializedRefusedLogList;

    /// An empty log whose numbering goes on after the last id that the back end knows.
    static LogData After(int lastLogId) {
        return {.logIdCounter = static_cast<int>(static_cast<unsigned>(lastLogId) + 1)};
    }

    bool operator==(const LogData&) const = default;
};

} // namespace Orlep
