/*
 * Gives the shared story page an interface of its own and the view name "Opening"; the rest is
 * inherited.
 */
#pragma once

#include "game/Screens/Story/StoryPage.h"

namespace Orlep {

using OpeningView = StoryPageView;

class IOpeningPresenter : public IClosablePresenter {};

class OpeningPresenter final : public StoryPagePresenter<OpeningView, IOpeningPresenter> {
public:
    OpeningPresenter(FrameLoop& loop, IViewLoader& loader) : StoryPagePresenter(loop, loader, "Opening") {}
};

} // namespace Orlep
