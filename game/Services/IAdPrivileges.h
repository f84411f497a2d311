#pragma once

namespace Orlep {

/// What the player has bought to see less advertising: each for good, or for a period that has not ended.
class IAdPrivileges {
public:
    virtual ~IAdPrivileges() = default;

    /// No bottom banner and no interstitials. Rewarded videos stay.
    virtual bool isAdFree() const = 0;
    /// The reward of a video comes without the video.
    virtual bool hasAdSkip() const = 0;
    /// The same, not counting a period.
    virtual bool hasLastingAdSkip() const = 0;
};

} // namespace Orlep
