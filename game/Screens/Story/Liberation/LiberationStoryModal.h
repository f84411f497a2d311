#pragma once

#include "game/Screens/Common/ModalBase.h"

namespace Orlep {

class IGameInformationController;
class IInterstitialChecker;
class ILiberationStoryModalPresenter;
class IRemoteConfig;
class IStoryRepository;
class ITutorialManager;

/// Follows a chapter's last episode: one tap turns from that chapter to the next, and a second closes.
class LiberationStoryModal final : public ModalBase {
public:
    struct Deps {
        const ScreenContext& context;
        ILiberationStoryModalPresenter& presenter;
        ITutorialManager& tutorials;
        IStoryRepository& story;
        IGameInformationController& ticker;
        IInterstitialChecker& interstitials;
        IRemoteConfig& remoteConfig;
    };

    explicit LiberationStoryModal(Deps deps);

    Task<> Begin() override;
    Task<> Close() override;

private:
    void OnClick();

    Deps m_Deps;
    int m_InterstitialCount = 6;
    Subscription m_RemoteReady;
};

} // namespace Orlep
