/*
 * Sits between ServerDebugModal and the view: button clicks travel up as relayed streams, and the
 * player's id travels down as text when the dialog opens.
 */
#pragma once

#include "game/Screens/Common/ClosablePresenter.h"
#include "game/Screens/Developer/ServerDebug/ServerDebugView.h"

namespace Orlep {

class IServerDebugPresenter : public IClosablePresenter {
public:
    using IClosablePresenter::Open;

    virtual Stream<> onSaveToServer() = 0;
    virtual Stream<> onLoadFromServer() = 0;
    virtual Stream<> onProcessLog() = 0;
    virtual Stream<> onLotteryBargain() = 0;
    virtual Stream<> onLotteryRecommend() = 0;
    // Declaring this overload would hide the base's Open() but for the using-declaration above.
    virtual Task<> Open(std::string userId) = 0;
};

class ServerDebugPresenter final : public ClosablePresenter<ServerDebugView, IServerDebugPresenter> {
public:
    ServerDebugPresenter(FrameLoop& loop, IViewLoader& loader)
        : ClosablePresenter(loop, loader, "ServerDebugView", AfterClose::Keep) {}

    // The dialog needs an id to show, so the plain Open() is turned down; the overload with the id
    // is the way in.
    Task<> Open() override { return RefuseOpenAFrameLater(*this); }

    Stream<> onSaveToServer() override { return Relay(&ServerDebugView::onSaveToServer); }
    Stream<> onLoadFromServer() override { return Relay(&ServerDebugView::onLoadFromServer); }
    Stream<> onProcessLog() override { return Relay(&ServerDebugView::onProcessLog); }
    Stream<> onLotteryBargain() override { return Relay(&ServerDebugView::onLotteryBargain); }
    Stream<> onLotteryRecommend() override { return Relay(&ServerDebugView::onLotteryRecommend); }

    Task<> Open(std::string userId) override {
        // The text is set before the view opens, so the dialog does not come up with the id of an
        // earlier opening.
        EnsureView().SetUserId(userId);
        return OpenView();
    }
};

} // namespace Orlep
