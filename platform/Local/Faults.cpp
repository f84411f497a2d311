#include "platform/Local/Faults.h"

namespace Platform {

namespace {

constexpr int DefaultSlowSeconds = 5;

constexpr FaultName Names[] = {
    {Fault::BackendFail, "backend-fail", "the back end refuses a call"},
    {Fault::LostReply, "lost-reply", "the back end acts, but the game is told of a failure"},
    {Fault::Slow, "slow", "every service takes N seconds to answer"},
    {Fault::RemoteConfigStart, "remote-config-start", "the remote configuration is unavailable"},
    {Fault::RemoteConfigFetch, "remote-config-fetch", "fetching the remote configuration fails"},
    {Fault::AnalyticsStart, "analytics-start", "analytics are unavailable"},
    {Fault::PushStart, "push-start", "push messaging is unavailable"},
    {Fault::ConsentUpdate, "consent-update", "the consent update fails"},
    {Fault::ConsentForm, "consent-form", "the consent form fails"},
    {Fault::BannerLoad, "banner-load", "a banner does not load"},
    {Fault::InterstitialLoad, "interstitial-load", "an interstitial does not load"},
    {Fault::InterstitialShow, "interstitial-show", "an interstitial does not open"},
    {Fault::RewardLoad, "reward-load", "a rewarded video does not load"},
    {Fault::RewardShow, "reward-show", "a rewarded video does not open"},
    {Fault::DiskFull, "disk-full", "no space is left, and writes fail"},
    {Fault::FileFail, "file-fail", "the N-th write, rename or deletion fails"},
    {Fault::FileKill, "file-kill", "the game dies in the N-th write, rename or deletion"},
};

} // namespace

std::span<const FaultName> FaultNames() {
    return Names;
}

void Faults::Set(Fault fault, std::optional<int> number) {
    const std::scoped_lock lock(m_Mutex);
    SetLocked(fault, number);
}

void Faults::Clear() {
    const std::scoped_lock lock(m_Mutex);
    m_Active.clear();
}

bool Faults::IsOn(Fault fault) const {
    const std::scoped_lock lock(m_Mutex);
    return m_Active.contains(fault);
}

void Faults::SetLocked(Fault fault, std::optional<int> number) {
    if (number && *number <= 0) {
        m_Active.erase(fault);
    } else {
        m_Active[fault] = number;
    }
}

bool Faults::Strikes(Fault fault) {
    const std::scoped_lock lock(m_Mutex);
    const auto found = m_Active.find(fault);
    if (found == m_Active.end()) return false;
    if (const std::optional<int> strikes = found->second) SetLocked(fault, *strikes - 1);
    return true;
}

bool Faults::CountsDownTo(Fault fault) {
    const std::scoped_lock lock(m_Mutex);
    const auto found = m_Active.find(fault);
    if (found == m_Active.end()) return false;
    SetLocked(fault, found->second.value_or(1) - 1);
    return !m_Active.contains(fault);
}

int Faults::slowSeconds() const {
    const std::scoped_lock lock(m_Mutex);
    const auto found = m_Active.find(Fault::Slow);
    return found == m_Active.end() ? 0 : found->second.value_or(DefaultSlowSeconds);
}

} // namespace Platform
