/*
 * Declares a presenter that holds one tutorial view at a time and republishes its clicks on a
 * stream of its own, so a listener can subscribe before the first opening and stay subscribed when
 * the view is replaced.
 */
#pragma once

#include "game/Screens/Common/Presenters.h"
#include "game/Screens/Tutorial/Picture/TutorialModalViewBase.h"

namespace Orlep {

class ITutorialModalPresenterBase : public IPresenter {
public:
    using IPresenter::Open;
    virtual Task<> Open(std::string viewName) = 0;
    virtual Stream<> onClick() = 0;
};

/// Builds the named view afresh for every opening. The name also decides the view's class.
class TutorialModalPresenterBase final : public Owner, public ITutorialModalPresenterBase {
public:
    TutorialModalPresenterBase(FrameLoop& loop, IViewLoader& loader) : Owner(loop), m_Loader(loader) {}

    Task<> Open() override;
    Task<> Open(std::string viewName) override;
    Task<> Close() override;
    Stream<> onClick() override { return m_OnClick.stream(); }

private:
    ITutorialModalViewBase& CreateView(std::string_view viewName);

    IViewLoader& m_Loader;
    // Empty until the first Open, which tests it to decide whether a view has to be built.
    Handle<ITutorialModalViewBase> m_View;
    Subject<> m_OnClick;
};

} // namespace Orlep
