#pragma once

#include "game/Screens/Common/ModalBase.h"
#include "game/Screens/Settings/Help/HelpPresenter.h"

namespace Orlep {

template <ModalIndex Index, class PagesPresenter>
class HelpModal final : public ModalBase {
public:
    HelpModal(const ScreenContext& context, PagesPresenter& presenter) : ModalBase(context, Index, presenter) {
        DismissOn(presenter.onClose());
    }
};

/// How to play, from the settings.
using Help = HelpModal<ModalIndex::Help, HelpPresenter>;
/// How the story goes on, after its first episode.
using HelpTutorial = HelpModal<ModalIndex::HelpTutorial, HelpTutorialPresenter>;

} // namespace Orlep
