#pragma once

namespace Orlep {

/// Decides when an interstitial is due. Screens report the player's progress to it.
class IInterstitialChecker {
public:
    virtual ~IInterstitialChecker() = default;

    /// Counts down, and returns at once. When the count runs out, a pre-roll and the advertisement follow.
    virtual void Check(int subCounter) = 0;
};

} // namespace Orlep
