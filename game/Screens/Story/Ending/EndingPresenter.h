/*
 * Sets up the common story page presenter for the ending's view and adds no behaviour of its own.
 */
#pragma once

#include "game/Screens/Story/Ending/EndingView.h"

namespace Orlep {

class IEndingPresenter : public IClosablePresenter {};

class EndingPresenter final : public StoryPagePresenter<EndingView, IEndingPresenter> {
public:
    EndingPresenter(FrameLoop& loop, IViewLoader& loader) : StoryPagePresenter(loop, loader, "Ending") {}
};

} // namespace Orlep
