/*
 * Presents the celebration, which needs no data, so the base class's opening and closing suffice.
 */
#pragma once

#include "game/Screens/Collection/Complete/CollectionCompleteView.h"
#include "game/Screens/Common/ClosablePresenter.h"

namespace Orlep {

class ICollectionCompletePresenter : public IClosablePresenter {};

class CollectionCompletePresenter final
    : public ClosablePresenter<CollectionCompleteView, ICollectionCompletePresenter> {
public:
    // The view is disposed of after closing, unlike the book's, which is kept.
    CollectionCompletePresenter(FrameLoop& loop, IViewLoader& loader)
        : ClosablePresenter(loop, loader, "CollectionCompleteView", AfterClose::Dispose) {}
};

} // namespace Orlep
