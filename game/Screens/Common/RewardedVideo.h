#pragma once

#include "game/Data/ModalIndex.h"
#include "game/Screens/Common/Screens.h"

namespace Engine {
class IDevice;
}

namespace Orlep {

struct AdAudio;
struct ScreenContext;
struct VideoRules;
class IAdManager;
class IAdPrivileges;
class IConfirmRepository;

/// The services behind every RewardedVideo. A dialog lists this among its own.
struct RewardedVideoContext {
    const ScreenContext& screen;
    IAdManager& ads;
    const IAdPrivileges& privileges;
    const IDevice& device;
    const AdAudio& audio;
    IConfirmRepository& confirm;
};

/// A dialog's offer of a reward for watching a video, from the tap to the end: the ad skip, the offline notice, the
/// silence, the video, and then the closing of the dialog or the message that no video is ready. How the dialogs
/// differ is one table, in RewardedVideo.cpp.
///
///     RewardedVideo m_Video{m_Deps.videos, ModalIndex::ReplenishStock};
///     Listen(presenter.onWatch(), [this] { m_Video.Start(); });
///     Task<> Close() override { if (m_Video.TakeReward()) Grant(); ... }    // or Listen(m_Video.onEarned(), ...)
class RewardedVideo final : private Owner {
public:
    enum class Outcome { Earned, Failed, NoVideo };

    /// Throws for a dialog that the table lacks.
    RewardedVideo(const RewardedVideoContext& context, ModalIndex dialog);

    /// Whether Start would reward without a video.
    bool hasAdSkip() const;
    /// Does nothing while a video is under way. It can reach the end before it returns.
    void Start();

    /// Before the dialog is closed or the message opens. The offline notice is no end.
    Stream<Outcome> onEnd() const { return m_OnEnd; }
    /// Once for each reward, for a dialog that grants it without closing first.
    Stream<> onEarned() const { return m_OnEarned; }
    /// True once for each reward, for a dialog that grants it as it closes.
    bool TakeReward() { return std::exchange(m_Outcome, Outcome::NoVideo) == Outcome::Earned; }

private:
    void Play();
    void Report(Outcome outcome);
    void OnVideoClosed();
    void Finish();
    void ShowLoadingMessage() const;

    const RewardedVideoContext& m_Context;
    const VideoRules& m_Rules;
    Outcome m_Outcome = Outcome::NoVideo;
    Subscription m_Closing;
    Subject<Outcome> m_OnEnd;
    Subject<> m_OnEarned;
};

} // namespace Orlep
