#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <span>
#include <string_view>

namespace Platform {

enum class Fault {
    BackendFail,
    LostReply,
    Slow,
    RemoteConfigStart,
    RemoteConfigFetch,
    AnalyticsStart,
    PushStart,
    ConsentUpdate,
    ConsentForm,
    BannerLoad,
    InterstitialLoad,
    InterstitialShow,
    RewardLoad,
    RewardShow,
    DiskFull,
    FileFail,
    FileKill,
};

struct FaultName {
    Fault fault;
    std::string_view name;
    std::string_view meaning;
};

/// Every fault, as scripts name it.
std::span<const FaultName> FaultNames();

/// The faults that are switched on, which the stand-in services consult. A player's game never has any. Any thread:
/// the files' faults strike on the thread that writes them.
class Faults {
public:
    /// The number says how often the fault strikes (without one, every time), except that for Slow it is the seconds
    /// that an answer takes, and for FileFail and FileKill which change of a file is hit. Zero switches it off.
    void Set(Fault fault, std::optional<int> number = std::nullopt);
    void Clear();

    bool IsOn(Fault fault) const;

    /// Whether the fault strikes now, which uses up one of its strikes.
    bool Strikes(Fault fault);

    /// Counts one operation, and tells whether it is the one that the fault waits for.
    bool CountsDownTo(Fault fault);

    /// How long every service takes to answer.
    int slowSeconds() const;

private:
    void SetLocked(Fault fault, std::optional<int> number);

    mutable std::mutex m_Mutex;
    std::map<Fault, std::optional<int>> m_Active;
};

} // namespace Platform
