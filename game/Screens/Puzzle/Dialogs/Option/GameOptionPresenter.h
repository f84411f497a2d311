/*
 * Passes the pause dialog's inputs from its view to the logic, and the opening values the other
 * way. Open takes only the vibration state and the debug choice, because the view reads the two
 * sound switches from the volume controller itself.
 */
#pragma once

#include "game/Screens/Common/ClosablePresenter.h"
#include "game/Screens/Puzzle/Dialogs/Option/GameOptionView.h"

namespace Orlep {

// The inherited Open is brought in by name, since the overload with arguments would hide it.
class IGameOptionPresenter : public IClosablePresenter {
public:
    using IPresenter::Open;

    virtual Stream<> onSuspend() = 0;
    virtual Stream<bool> changeBgmEnable() = 0;
    virtual Stream<bool> changeSeEnable() = 0;
    virtual Stream<bool> changeVibrationEnable() = 0;
    virtual Stream<ModalIndex> changeModalIndex() = 0;
    virtual Task<> Open(bool activeVibration, bool offersDebugMenu) = 0;
};

class GameOptionPresenter final : public ClosablePresenter<GameOptionView, IGameOptionPresenter> {
public:
    GameOptionPresenter(FrameLoop& loop, IViewLoader& loader)
        : ClosablePresenter(loop, loader, "GameOptionView", AfterClose::Keep) {}

    // Refused, because the vibration switch and the debug button would have no state to show.
    Task<> Open() override { return RefuseOpenWithoutArguments(*this); }

    Stream<> onSuspend() override { return Relay(&GameOptionView::onSuspend); }
    Stream<bool> changeBgmEnable() override { return Relay(&GameOptionView::changeBgmEnable); }
    Stream<bool> changeSeEnable() override { return Relay(&GameOptionView::changeSeEnable); }
    Stream<bool> changeVibrationEnable() override { return Relay(&GameOptionView::changeVibrationEnable); }
    Stream<ModalIndex> changeModalIndex() override { return Relay(&GameOptionView::changeModalIndex); }

    Task<> Open(bool activeVibration, bool offersDebugMenu) override {
        return OpenView(activeVibration, offersDebugMenu);
    }
};

} // namespace Orlep
