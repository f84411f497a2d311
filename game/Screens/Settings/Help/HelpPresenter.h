#pragma once

#include "game/Screens/Common/ClosablePresenter.h"
#include "game/Screens/Settings/Help/HelpView.h"

namespace Orlep {

class IHelpPresenter : public IClosablePresenter {};

/// Every opening has a fresh view, and so starts on the first page.
template <class View>
class HelpPagesPresenter final : public ClosablePresenter<View, IHelpPresenter> {
public:
    HelpPagesPresenter(FrameLoop& loop, IViewLoader& loader)
        : ClosablePresenter<View, IHelpPresenter>(loop, loader, View::AssetName, AfterClose::Dispose) {}
};

using HelpPresenter = HelpPagesPresenter<HelpView>;
using HelpTutorialPresenter = HelpPagesPresenter<HelpTutorialView>;

} // namespace Orlep
