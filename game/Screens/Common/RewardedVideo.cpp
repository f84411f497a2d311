/*
 * Runs a dialog's video offer by its row in the table. Start ends at once for an ad skip, pushes
 * the offline notice, or goes on to Play, where the network reports an outcome and the close of
 * the video leads to Finish. m_Outcome carries the result between these steps and starts as
 * NoVideo, so a close without a report counts as no video. m_Closing, the subscription to the
 * close, also marks a video as under way.
 */
#include "game/Screens/Common/RewardedVideo.h"

#include "engine/Core/Format.h"
#include "game/Save/IConfirmRepository.h"
#include "game/Screens/Common/AdAudio.h"
#include "game/Screens/Common/ScreenBase.h"
#include "game/Server/ApiUtility.h"
#include "game/Services/IAdManager.h"
#include "game/Services/IAdPrivileges.h"
#include "game/Services/ILocalizeController.h"

#include <algorithm>
#include <array>

namespace Orlep {

struct VideoRules {
    /// What follows an outcome. With Stay, whatever happens is the dialog's own doing.
    enum class Then { Stay, Close, LoadingMessage };

    // The key for RulesOf, which takes the first match, so a second row for the same dialog would
    // have no effect.
    ModalIndex dialog;
    Then earned = Then::Close;
    Then failed = Then::Stay;
    Then noVideo = Then::LoadingMessage;
    bool countsSkipPeriod = true;
    bool testsOffline = true;
    bool pausesAudio = true;
    /// Rewards as soon as the network reports it, without waiting for the video to close.
    bool rewardsAtOnce = false;
};

namespace {

using enum VideoRules::Then;

// A row states only what differs from the defaults. ChallengeSkip closes after every outcome,
// while for StaminaRecover a failed video leaves the dialog open and a missing one brings the
// loading message.
constexpr auto Table = std::to_array<VideoRules>({
    {.dialog = ModalIndex::StaminaRecover},
    {.dialog = ModalIndex::ReplenishStock},
    {.dialog = ModalIndex::BalloonGet, .failed = Close},
    {.dialog = ModalIndex::GrandmaReward, .failed = Close},
    {.dialog = ModalIndex::BonusStart, .earned = Stay},
    {.dialog = ModalIndex::ChallengeSkip, .failed = Close, .noVideo = Close, .testsOffline = false},
    {.dialog = ModalIndex::PuzzleFailed, .earned = Stay, .noVideo = Stay, .pausesAudio = false, .rewardsAtOnce = true},
    {.dialog = ModalIndex::Shop, .earned = Stay, .countsSkipPeriod = false, .testsOffline = false},
});

// The reference may be kept, as RewardedVideo does, because Table lives as long as the program.
const VideoRules& RulesOf(ModalIndex dialog) {
    const auto found = std::ranges::find(Table, dialog, &VideoRules::dialog);
    if (found == Table.end()) throw std::invalid_argument(Format("Dialog {0} offers no video", dialog));
    return *found;
}

VideoRules::Then After(RewardedVideo::Outcome outcome, const VideoRules& rules) {
    switch (outcome) {
    case RewardedVideo::Outcome::Earned: return rules.earned;
    case RewardedVideo::Outcome::Failed: return rules.failed;
    default: return rules.noVideo;
    }
}

} // namespace

RewardedVideo::RewardedVideo(const RewardedVideoContext& context, ModalIndex dialog)
    : Owner(context.screen.loop), m_Context(context), m_Rules(RulesOf(dialog)) {}

bool RewardedVideo::hasAdSkip() const {
    // Shop, with countsSkipPeriod false, goes by the lasting skip alone.
    return m_Rules.countsSkipPeriod ? m_Context.privileges.hasAdSkip() : m_Context.privileges.hasLastingAdSkip();
}

void RewardedVideo::Start() {
    if (m_Closing) return;
    m_Outcome = Outcome::NoVideo;

    if (hasAdSkip()) {
        Report(Outcome::Earned);
        Finish();
    } else if (m_Rules.testsOffline && !ApiUtility::IsOnline(m_Context.device)) {
        // Finish does not run on this path, so onEnd stays silent and the dialog remains under the
        // notice.
        m_Context.screen.modals.Push(ModalIndex::Offline);
    } else {
        Play();
    }
}

void RewardedVideo::Play() {
    if (m_Rules.pausesAudio) m_Context.audio.Pause();
    // First, because without a video the close comes inside the request.
    m_Closing = Watch(m_Context.ads.onRewardClose(), [this] { OnVideoClosed(); });

    // The network keeps these beyond the end of the scene.
    const auto reporting = [this](Outcome outcome) {
        // The callback holds its own copy of the lifetime and tests it before it uses this, which
        // may be gone by then.
        return [this, outcome, alive = lifetime()] {
            if (!alive.isCancelled()) Report(outcome);
        };
    };
    m_Context.ads.ViewRewardMovie(reporting(Outcome::Earned), reporting(Outcome::Failed));
}

void RewardedVideo::Report(Outcome outcome) {
    m_Outcome = outcome;
    // With rewardsAtOnce the reward goes out here and Finish leaves it out, so one Earned report
    // is not rewarded twice.
    if (outcome == Outcome::Earned && m_Rules.rewardsAtOnce) m_OnEarned.Publish();
}

void RewardedVideo::OnVideoClosed() {
    // Released before Finish, so a listener to onEnd can already call Start again.
    m_Closing.Reset();
    if (m_Rules.pausesAudio) m_Context.audio.Resume();
    Finish();
}

void RewardedVideo::Finish() {
    // Copied because a listener to onEnd may call TakeReward or Start, and both overwrite
    // m_Outcome.
    const Outcome outcome = m_Outcome;
    m_Context.ads.ReserveRewardMovie(false);
    m_OnEnd.Publish(outcome);
    if (outcome == Outcome::Earned && !m_Rules.rewardsAtOnce) m_OnEarned.Publish();

    IModalStateChanger& modals = m_Context.screen.modals;
    const VideoRules::Then next = After(outcome, m_Rules);
    // A dialog that came up behind the video is not ours to close. The reward then waits for the player to close both.
    if (next == Close && modals.activeIndex() == m_Rules.dialog) modals.Pop();
    if (next == LoadingMessage) ShowLoadingMessage();
}

void RewardedVideo::ShowLoadingMessage() const {
    ILocalizeController& localize = m_Context.screen.localize;
    // Set before the push, so the text is in place when the dialog opens.
    m_Context.confirm.Set(localize.GetEntry("UI", "STR_REWARD_LOADING_TITLE"),
                          localize.GetEntry("UI", "STR_REWARD_LOADING_DESC"));
    m_Context.screen.modals.Push(ModalIndex::Confirm);
}

} // namespace Orlep
