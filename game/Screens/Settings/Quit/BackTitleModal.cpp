#include "game/Screens/Settings/Quit/BackTitleModal.h"

#include "game/Screens/Settings/Quit/QuitPresenter.h"

namespace Orlep {

BackTitleModal::BackTitleModal(const ScreenContext& context, IQuitPresenter& presenter, const WayToTitle& exit)
    : ModalBase(context, ModalIndex::BackTitle, presenter), m_Presenter(presenter), m_Exit(exit) {
    DismissOn(presenter.onClose());
    Listen(presenter.onQuit(), [this] { return MoveScene(); });
}

Task<> BackTitleModal::Begin() {
    return m_Presenter.Open("AndroidBackViewCandy");
}

Task<> BackTitleModal::MoveScene() {
    PlayClick();
    backKey().Enable(false);
    m_Exit.ads.EnableViewBanner(false);
    m_Exit.save.Save();
    co_await m_Exit.transition.Start();
    co_await audio().StopBGM();

    // The message of a failed save may still be opening, and a request made then would be dropped.
    co_await WaitUntilUnreserved();
    modals().CloseAll();
    co_await WaitWhile([this] { return modals().hasActive(); });
    co_await m_Exit.scenes.Load("Title");
}

} // namespace Orlep
