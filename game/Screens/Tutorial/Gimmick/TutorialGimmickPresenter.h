/*
 * Opens a view whose asset name the caller chooses for each opening; the parameterless Open of the
 * base interface throws here, so callers need the overload that takes a name.
 */
#pragma once

#include "game/Screens/Common/ClosablePresenter.h"
#include "game/Screens/Tutorial/Gimmick/TutorialGimmickView.h"

#include <stdexcept>

namespace Orlep {

class ITutorialGimmickPresenter : public IClosablePresenter {
public:
    using IClosablePresenter::Open;
    virtual Task<> Open(std::string viewName) = 0;
};

/// Builds the named view afresh for every opening.
class TutorialGimmickPresenter final : public ClosablePresenter<TutorialGimmickView, ITutorialGimmickPresenter> {
public:
    TutorialGimmickPresenter(FrameLoop& loop, IViewLoader& loader)
        : ClosablePresenter(loop, loader, "", AfterClose::Dispose, SceneSlotIndex::TutorialArea) {}

    Task<> Open() override { throw std::logic_error("TutorialGimmickPresenter.Open() requires arguments."); }

    Task<> Open(std::string viewName) override {
        // The name has to be set first, since the base Open takes no argument from which to learn
        // it.
        SetViewAssetName(std::move(viewName));
        return ClosablePresenter::Open();
    }
};

} // namespace Orlep
