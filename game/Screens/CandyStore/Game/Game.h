/*
 * Joins a page to its presenter and to the advertising banner. Building the page starts the banner
 * and shows it; closing the page destroys the banner first and then closes the view.
 */
#pragma once

#include "game/Screens/CandyStore/TitleExit.h"
#include "game/Screens/Common/MenuBase.h"
#include "game/Screens/Common/Presenters.h"
#include "game/Screens/Common/Views.h"

namespace Orlep {

class GamePresenter final : public Presenter<ViewBase> {
public:
    GamePresenter(FrameLoop& loop, IViewLoader& loader)
        : Presenter(loop, loader, "GameView", AfterClose::Keep, SceneSlotIndex::StandardCanvas) {}
};

/// A bare page. Every page is made with the scene, and making this one sets up the scene's advertising banner.
class Game final : public MenuBase {
public:
    Game(const ScreenContext& context, GamePresenter& presenter, IAdManager& ads, TitleExit& titleExit)
        : MenuBase(context, MenuIndex::Game), m_Presenter(presenter), m_Ads(ads) {
        // Back leads to the title with the music kept. The page listens from its construction on,
        // so without the filter it would also answer a press meant for another page.
        Listen(backKey().onBack().Where([this] { return isCurrent(); }),
               [&titleExit] { return titleExit.MoveScene(TitleExit::Music::Keep); });
        m_Ads.InitBanner();
        m_Ads.EnableViewBanner(true);
    }

    Task<> Begin() override { return m_Presenter.Open(); }
    Task<> Close() override {
        m_Ads.DestroyBanner();
        return m_Presenter.Close();
    }

private:
    GamePresenter& m_Presenter;
    IAdManager& m_Ads;
};

} // namespace Orlep
