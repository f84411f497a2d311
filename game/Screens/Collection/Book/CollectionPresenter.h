/*
 * Stands between the collection modal and the book's view, relaying clicks outward and passing the
 * list and the tab flags inward. The view is kept after closing, so each Open sets it up again
 * with a fresh list.
 */
#pragma once

#include "game/Screens/Collection/Book/CollectionView.h"
#include "game/Screens/Common/ClosablePresenter.h"

namespace Orlep {

// The using declaration keeps the Open without arguments visible, which the overload taking a list
// would otherwise hide.
class ICollectionPresenter : public IClosablePresenter {
public:
    using IPresenter::Open;

    virtual Stream<int> onClickItem() = 0;
    virtual Stream<> onClickComplete() = 0;
    virtual void UpdateTabNew(bool customer, bool gacha, bool letter) = 0;
    virtual Task<> Open(const std::vector<CollectionData>& list) = 0;
};

class CollectionPresenter final : public ClosablePresenter<CollectionView, ICollectionPresenter> {
public:
    CollectionPresenter(FrameLoop& loop, IViewLoader& loader)
        : ClosablePresenter(loop, loader, "CollectionView", AfterClose::Keep) {}

    Task<> Open() override { return RefuseOpenWithoutArguments(*this); }

    Stream<int> onClickItem() override { return Relay(&CollectionView::onClickItem); }
    Stream<> onClickComplete() override { return Relay(&CollectionView::onClickComplete); }
    void UpdateTabNew(bool customer, bool gacha, bool letter) override {
        // EnsureView allows this call before Open, which is the order the modal uses.
        EnsureView().UpdateTabNew(customer, gacha, letter);
    }
    Task<> Open(const std::vector<CollectionData>& list) override {
        // The pages are built before the opening starts, so the book never appears empty first.
        EnsureView().Setup(list);
        return OpenView();
    }
};

} // namespace Orlep
