#pragma once

#include "game/Screens/Collection/Detail/CollectionDetailViews.h"
#include "game/Screens/Common/ClosablePresenter.h"

namespace Orlep {

class ICollectionDetailPresenter : public IClosablePresenter {
public:
    using IPresenter::Open;

    virtual Task<> Open(const CollectionMasterData& data, bool isOwned, bool isNewGacha) = 0;
};

/// Shows a letter in one view, and anything else in another.
class CollectionDetailPresenter final : public ICollectionDetailPresenter {
public:
    CollectionDetailPresenter(FrameLoop& loop, IViewLoader& loader)
        : m_Detail(loop, loader, "CollectionDetail", AfterClose::Keep),
          m_Letter(loop, loader, "CollectionDetailLetter", AfterClose::Keep) {}

    Stream<> onClose() override { return Merge(m_Detail.onClose(), m_Letter.onClose()); }
    Task<> Open() override { return RefuseOpenWithoutArguments(*this); }
    Task<> Close() override { return m_Current->Close(); }
    Task<> Open(const CollectionMasterData& data, bool isOwned, bool isNewGacha) override {
        if (data.category == CollectionCategory::Letter) {
            m_Letter.EnsureView().Set(data);
            m_Current = &m_Letter;
        } else {
            m_Detail.EnsureView().Set(data, isOwned, isNewGacha);
            m_Current = &m_Detail;
        }
        return m_Current->Open();
    }

private:
    template <class View>
    struct Half final : ClosablePresenter<View, IClosablePresenter> {
        using ClosablePresenter<View, IClosablePresenter>::ClosablePresenter;
        using ClosablePresenter<View, IClosablePresenter>::EnsureView;
    };

    Half<CollectionDetailView> m_Detail;
    Half<CollectionDetailLeterView> m_Letter;
    IPresenter* m_Current = &m_Detail;
};

} // namespace Orlep
