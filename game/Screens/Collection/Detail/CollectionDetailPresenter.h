/*
 * Routes an entry's detail to one of two views by its category. Each view has its own closable
 * presenter, and their close streams are merged so that the modal listens to one. Closing needs
 * the entry's row as well, because which half is open is not recorded here.
 */
#pragma once

#include "game/Screens/Collection/Detail/CollectionDetailViews.h"
#include "game/Screens/Common/ClosablePresenter.h"

namespace Orlep {

// The using declarations keep the forms without arguments visible beside the overloads that take a
// row.
class ICollectionDetailPresenter : public IClosablePresenter {
public:
    using IPresenter::Close;
    using IPresenter::Open;

    // The last flag asks for the new toy's celebration; the letter view ignores both flags.
    virtual Task<> Open(const CollectionMasterData& data, bool isOwned, bool isNewGacha) = 0;
    /// Closes the view that shows an entry of that kind.
    virtual Task<> Close(const CollectionMasterData& data) = 0;
};

/// Shows a letter in one view, and anything else in another.
class CollectionDetailPresenter final : public ICollectionDetailPresenter {
public:
    CollectionDetailPresenter(FrameLoop& loop, IViewLoader& loader)
        : m_Detail(loop, loader, "CollectionDetail", AfterClose::Keep),
          m_Letter(loop, loader, "CollectionDetailLetter", AfterClose::Keep) {}

    Stream<> onClose() override { return Merge(m_Detail.onClose(), m_Letter.onClose()); }
    Task<> Open() override { return RefuseOpenWithoutArguments(*this); }
    [[noreturn]] Task<> Close() override {
        // Without a row the category is unknown, so no half can be chosen. This is no coroutine,
        // so the exception leaves the call itself rather than a task.
        throw std::logic_error("CollectionDetailを閉じるにはCollectionMasterDataが必要です");
    }
    Task<> Close(const CollectionMasterData& data) override {
        return data.category == CollectionCategory::Letter ? m_Letter.Close() : m_Detail.Close();
    }
    Task<> Open(const CollectionMasterData& data, bool isOwned, bool isNewGacha) override {
        if (data.category == CollectionCategory::Letter) return m_Letter.OpenView(data, isOwned, isNewGacha);
        return m_Detail.OpenView(data, isOwned, isNewGacha);
    }

private:
    // The second using declaration makes OpenView public here, so that the outer presenter can
    // forward the entry's arguments to it.
    template <class View>
    struct Half final : ClosablePresenter<View, IClosablePresenter> {
        using ClosablePresenter<View, IClosablePresenter>::ClosablePresenter;
        using ClosablePresenter<View, IClosablePresenter>::OpenView;
    };

    Half<CollectionDetailView> m_Detail;
    Half<CollectionDetailLeterView> m_Letter;
};

} // namespace Orlep
