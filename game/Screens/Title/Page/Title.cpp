/*
 * Runs the title page from device setup and login to the loading of the game scene. A tap on start
 * enters a loop that picks the next step and carries it out, until a step opens a dialog or the
 * last one is reached. The dialog's close event enters the same loop again, which goes on from the
 * step stored in m_ViewState. A lock keeps two walks from running at once, and the manual mask is
 * raised on the tap and lowered when the game loads or the terms are not confirmed.
 */
#include "game/Screens/Title/Page/Title.h"

#include "engine/Core/Format.h"
#include "engine/Services/IDevice.h"
#include "engine/Services/ISceneLoader.h"
#include "framework/Audio/AudioVolumeController.h"
#include "framework/UI/ITransition.h"
#include "game/Screens/Common/IMaskControllers.h"
#include "game/Screens/Common/IPlayNoteModal.h"
#include "game/Screens/Common/ITitleCounter.h"
#include "game/Screens/Common/Review/Review.h"
#include "game/Screens/Common/WebPages.h"
#include "game/Screens/Title/Page/StartNotices.h"
#include "game/Screens/Title/Page/TitleLogin.h"
#include "game/Screens/Title/Page/TitlePresenter.h"
#include "game/Screens/Title/SelfBanner/SelfBanner.h"
#include "game/Server/ApiUtility.h"
#include "game/Services/IAdManager.h"
#include "game/Services/ILocalPushNotification.h"
#include "game/Services/ILocalizeController.h"

#include <array>
#include <cctype>

namespace Orlep {
namespace {

// A tap accepted at frame 100 blocks further taps up to frame 129; the one at 130 counts again.
constexpr int StartThrottleFrames = 30;
// With the wait below, a banner gets about 3.1 seconds to load.
constexpr int MostBannerWaits = 31;
constexpr auto BannerWait = 100ms;

// The names must follow the order of the enum, as the step's value is the index; at() throws for a
// step without a name.
const char* StepName(Title::StartViewState step) {
    constexpr std::array Names = {"None", "Gdpr", "PlayNote", "SelfBanner", "Term", "Completed"};
    return Names.at(static_cast<std::size_t>(step));
}

std::string UpperCase(std::string text) {
    // Without the cast to unsigned char, a negative char would be undefined behaviour in
    // std::toupper.
    for (char& letter : text) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    return text;
}

} // namespace

Title::Title(Deps deps) : MenuBase(deps.context, MenuIndex::Title), m_Deps(deps) {
    m_Deps.notifications.AllClearNotified();
    Listen(m_Deps.presenter.onStartObserve(), [this] { OnStartTap(); });
    Listen(m_Deps.presenter.onContactObserve(), [this] { m_Deps.webPages.OpenContactForm(); });
    Listen(m_Deps.presenter.changeModalIndex(), [this](ModalIndex index) { OpenDialog(index); });
    // Closing the banner or the play note resumes the walk directly, while the terms need their
    // result checked first.
    Listen(m_Deps.selfBanner.onClose(), [this] { return OnStartProcess(); });
    Listen(m_Deps.firstService.onClose(), [this](IFirstService::Result result) { return OnTermsClosed(result); });
    Listen(m_Deps.playNote.onClose(), [this] { return OnStartProcess(); });
    Listen(backKey().onBack(), [this] { OnBack(); });
}

Task<> Title::Begin() {
    co_await PrepareDevice();
    m_ViewState = StartViewState::None;
    // Has to finish before the page opens, because the player id shown there comes from it.
    co_await m_Deps.login.Login();

    m_Deps.volume.Pause(false);
    co_await m_Deps.transition.End();
    co_await m_Deps.presenter.Open(m_Deps.login.playerId());
    m_Deps.manualMask.Setup();
    m_Deps.manualMask.Off();
    backKey().Enable(true);

    if (m_Deps.review.CheckEndingAndView()) Log("Title Review");
    if (m_Deps.login.isDeletingAccount()) {
        const bool isColdStart = m_Deps.titleCounter.count() == 0;
        modals().Push(isColdStart ? ModalIndex::DeleteAccountFinish : ModalIndex::DeleteAccountRunning);
    }
    // Not awaited, so Begin can finish while the player is still deciding.
    if (m_Deps.login.hasSaveTrouble()) SettleSaveTrouble().Forget();
}

// Its dialogs come once the page is open. Until the player has chosen whose game this is, the game cannot start.
Task<> Title::SettleSaveTrouble() {
    m_LockStartProcess = true;
    m_Deps.manualMask.On();
    // On false the lock and the mask both stay on, so taps on start go on being ignored.
    if (!co_await m_Deps.login.SettleSaveTrouble()) co_return;
    // The page opened with the id from before the choice, so it is shown anew.
    m_Deps.presenter.ShowUserId(m_Deps.login.playerId());
    m_Deps.manualMask.Off();
    m_LockStartProcess = false;
}

Task<> Title::Close() {
    m_Deps.ads.DestroySelfBanner();
    return m_Deps.presenter.Close();
}

Task<> Title::PrepareDevice() {
    Log("TestDeviceHashedId = " + UpperCase(m_Deps.device.uniqueId()));
    co_await m_Deps.notifications.RequestPermission();
    // Loaded before the channel is registered, whose name is a localized text.
    co_await localize().PreloadTable("UI");
    m_Deps.notifications.RegisterChannel(ILocalPushNotification::s_CHANNEL_ID, UiText("APP_NAME"), "LocalPush通知");
}

void Title::OpenDialog(ModalIndex index) {
    if (index == ModalIndex::MigrationTop) {
        // A handover needs the network, so offline the notice takes its place and the mask is not
        // raised.
        if (!ApiUtility::IsOnline(m_Deps.device)) return modals().Push(ModalIndex::Offline);
        m_Deps.manualMask.On();
    }
    modals().Push(index);
}

void Title::OnBack() {
    // Between two dialogs of the start or of a handover, the quit dialog would take the place of the next one.
    const bool isBusy = m_Deps.manualMask.viewMask() || m_ViewState == StartViewState::Completed;
    if (!isCurrent() || modals().hasActive() || isBusy) return;
    PlayCancel();
    modals().Push(ModalIndex::Quit);
}

void Title::OnStartTap() {
    const auto frame = static_cast<std::int64_t>(loop().frame());
    if (frame < m_NextStartFrame) return;
    // Set before the lock is tested, so a tap that the lock rejects also starts the pause. The
    // mask is left alone in that case.
    m_NextStartFrame = frame + StartThrottleFrames;
    if (m_LockStartProcess) return;

    m_Deps.manualMask.On();
    OnStartProcess().Forget();
}

Task<> Title::OnTermsClosed(IFirstService::Result result) {
    if (result != IFirstService::Result::Confirm) {
        // Back to the beginning: the next tap on start walks all the steps again, from Gdpr on.
        m_ViewState = StartViewState::None;
        co_return m_Deps.manualMask.Off();
    }
    // The terms pop after this event, and would take a save error with them.
    co_await NextFrame();
    co_await m_Deps.login.UpdateServerUserData();
    // The state is still Term here, so the walk goes straight to Completed without asking about
    // the terms again.
    co_await OnStartProcess();
}

Task<> Title::OnStartProcess() {
    // A call during a running walk returns at once. The guard is created only after this test, so
    // a rejected call cannot release the lock of the walk that holds it.
    if (std::exchange(m_LockStartProcess, true)) co_return;
    const ScopeGuard unlock([this] { m_LockStartProcess = false; });
    // The steps that follow a tap on start are its answer, banners and logins that keep the player waiting among them.
    const FullRate watched = loop().HoldFullRate();

    bool goesOn = true;
    while (goesOn) {
        const StartViewState next = GetNextViewState();
        // Neither the play note nor a sequence that has already ended is told of.
        if (next != StartViewState::PlayNote && m_ViewState != StartViewState::Completed)
            Log(Format("ChangeState: {0} -> {1}", StepName(m_ViewState), StepName(next)));
        // Stored before the step is carried out, so that the dialog's closing finds it and goes on
        // with the step after it.
        m_ViewState = next;
        goesOn = co_await CarryOut(next);
    }
}

// Each test runs only when the walk reaches it, since asking moves its counter.
Title::StartViewState Title::GetNextViewState() {
    using enum StartViewState;
    // The comparisons rely on the enum being declared in walking order. From PlayNote, for
    // example, the first two tests fail without asking, then the banner is asked about, then the
    // terms. A step that was passed over is not offered again in the same walk.
    if (m_ViewState < Gdpr) return Gdpr;
    if (m_ViewState < PlayNote && m_Deps.notices.IsShowPlayNote()) return PlayNote;
    if (m_ViewState < SelfBanner && m_Deps.notices.IsShowSelfBanner()) return SelfBanner;
    if (m_ViewState < Term && !m_Deps.login.hasConfirmedTerms()) return Term;
    return Completed;
}

Task<bool> Title::CarryOut(StartViewState step) {
    switch (step) {
    case StartViewState::None: co_return true;
    case StartViewState::Gdpr: co_await CheckGDPR(); co_return true;
    case StartViewState::PlayNote: modals().Push(ModalIndex::PlayNote); break;
    // Negated because a pushed banner has to stop the walk, while one that did not load in time
    // lets it go on.
    case StartViewState::SelfBanner: co_return !co_await ShowSelfBanner();
    case StartViewState::Term: modals().Push(ModalIndex::FirstService); break;
    case StartViewState::Completed: MoveScene().Forget(); break;
    }
    co_return false;
}

Task<> Title::CheckGDPR() {
    m_Deps.ads.ShowConsentForm();
    co_await WaitUntil([this] { return m_Deps.ads.CheckFinishConsentForm(); });
    // Ads are initialized only once the consent form has finished.
    m_Deps.ads.InitAd();
}

Task<bool> Title::ShowSelfBanner() {
    // Comes before loading, so a banner that times out has been counted as well.
    m_Deps.notices.UpdateSelfBannerValues();
    m_Deps.ads.InitSelfBanner();
    // Checked before the first wait, so a banner that is ready appears without delay. The limit is
    // met after 31 waits and 32 checks.
    for (int waits = 0; !m_Deps.ads.EnableViewSelfBanner(); ++waits) {
        if (waits == MostBannerWaits) co_return false;
        co_await Delay(BannerWait);
    }
    modals().Push(ModalIndex::SelfBanner);
    co_return true;
}

Task<> Title::MoveScene() {
    // From now on the counter is above zero, which ends the cold start for the play note and for
    // the dialog on a deleted account.
    m_Deps.titleCounter.Increase();
    m_Deps.manualMask.Off();
    // Keeps the quit dialog from opening over the transition.
    backKey().Enable(false);
    co_await m_Deps.transition.Start();
    co_await m_Deps.scenes.Load("Game");
}

} // namespace Orlep
