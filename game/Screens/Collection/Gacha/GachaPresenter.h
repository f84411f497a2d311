/*
 * Stands between the capsule machine's dialog and its view. Clicks are relayed outwards, while the
 * figures and the turn are passed inwards. Opening needs a chapter, a name key and the figures, so
 * the plain Open() throws.
 */
#pragma once

#include "game/Screens/Collection/Gacha/GachaView.h"
#include "game/Screens/Common/ClosablePresenter.h"

namespace Orlep {

class IGachaPresenter : public IClosablePresenter {
public:
    virtual Stream<> onClickGacha() = 0;
    virtual Stream<> onClickCollection() = 0;

    using IPresenter::Open;
    virtual Task<> Open(int chapterNum, std::string boxNameKey, GachaNums nums) = 0;
    virtual void UpdateNums(GachaNums nums) = 0;
    /// Cancelled if the view goes meanwhile.
    virtual Task<> TurnGacha() = 0;
};

class GachaPresenter final : public ClosablePresenter<GachaView, IGachaPresenter> {
public:
    GachaPresenter(FrameLoop& loop, IViewLoader& loader)
        : ClosablePresenter(loop, loader, "GachaView", AfterClose::Keep) {}

    Stream<> onClickGacha() override { return Relay(&GachaView::onClickGacha); }
    Stream<> onClickCollection() override { return Relay(&GachaView::onClickCollection); }

    Task<> Open() override { throw std::logic_error("GachaPresenter.Open() requires arguments."); }
    Task<> Open(int chapterNum, std::string boxNameKey, GachaNums nums) override {
        // The figures go in before the view opens, so it does not come up showing older ones.
        EnsureView().UpdateNums(nums);
        return view().Open(chapterNum, std::move(boxNameKey));
    }
    void UpdateNums(GachaNums nums) override {
        // Figures that arrive while there is no view are dropped, since the next Open brings its
        // own.
        if (hasView()) view().UpdateNums(nums);
    }
    // Needs a view, so it has to follow Open.
    Task<> TurnGacha() override { return view().TurnGacha(); }
};

} // namespace Orlep
