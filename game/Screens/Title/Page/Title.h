#pragma once

#include "game/Screens/Common/IFirstService.h"
#include "game/Screens/Common/MenuBase.h"

namespace Corvane {
class AudioVolumeController;
class ITransition;
} // namespace Corvane

namespace Engine {
class IDevice;
class ISceneLoader;
} // namespace Engine

namespace Orlep {

class IAdManager;
class ILocalPushNotification;
class IManualModalMaskController;
class IPlayNoteModal;
class ISelfBanner;
class ITitleCounter;
class ITitlePresenter;
class Review;
class StartNotices;
class TitleLogin;
class WebPages;

/// The title page. It logs in before it opens, and a tap on start walks the steps that lead into the game. Each step
/// that opens a dialog stops the walk, and the dialog's closing resumes it. The manual mask covers the page meanwhile.
class Title final : public MenuBase {
public:
    enum class StartViewState { None, Gdpr, PlayNote, SelfBanner, Term, Completed };

    struct Deps {
        const ScreenContext& context;
        ITitlePresenter& presenter;
        TitleLogin& login;
        StartNotices& notices;
        Review& review;
        ITitleCounter& titleCounter;
        const ISelfBanner& selfBanner;
        const IFirstService& firstService;
        const IPlayNoteModal& playNote;
        const WebPages& webPages;
        IManualModalMaskController& manualMask;
        IAdManager& ads;
        ILocalPushNotification& notifications;
        ITransition& transition;
        AudioVolumeController& volume;
        ISceneLoader& scenes;
        const IDevice& device;
    };
    explicit Title(Deps deps);

    Task<> Begin() override;
    Task<> Close() override;

private:
    Task<> PrepareDevice();
    Task<> SettleSaveTrouble();
    void OpenDialog(ModalIndex index);
    void OnBack();
    void OnStartTap();
    Task<> OnTermsClosed(IFirstService::Result result);

    Task<> OnStartProcess();
    StartViewState GetNextViewState();
    /// Whether the walk goes on at once.
    Task<bool> CarryOut(StartViewState step);
    Task<> CheckGDPR();
    /// Whether a banner loaded in time, and its dialog was pushed.
    Task<bool> ShowSelfBanner();
    Task<> MoveScene();

    Deps m_Deps;
    StartViewState m_ViewState = StartViewState::None;
    bool m_LockStartProcess = false;
    std::int64_t m_NextStartFrame = 0;
};

} // namespace Orlep
