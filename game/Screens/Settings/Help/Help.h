#pragma once

#include "game/Screens/Common/Notice.h"
#include "game/Screens/Settings/Help/HelpPresenter.h"

namespace Orlep {

template <ModalIndex Index, class PagesPresenter>
class HelpModal final : public NoticeModal {
public:
    HelpModal(const ScreenContext& context, PagesPresenter& presenter) : NoticeModal(context, Index, presenter) {}
};

/// How to play, from the settings.
using Help = HelpModal<ModalIndex::Help, HelpPresenter>;
/// How the story goes on, after its first episode.
using HelpTutorial = HelpModal<ModalIndex::HelpTutorial, HelpTutorialPresenter>;

} // namespace Orlep
