#pragma once

#include "game/Screens/Common/ModalBase.h"
#include "game/Screens/Story/Log/StoryLogPresenter.h"

namespace Orlep {

/// Lists the episode's lines up to the one on the screen.
class StoryLog final : public ModalBase {
public:
    StoryLog(const ScreenContext& context, IStoryLogPresenter& presenter, IStoryRepository& repository)
        : ModalBase(context, ModalIndex::StoryLog, presenter), m_Presenter(presenter), m_Repository(repository) {
        DismissOn(presenter.onClose());
    }

    Task<> Begin() override { return m_Presenter.Open(m_Repository.CreateLog()); }

private:
    IStoryLogPresenter& m_Presenter;
    IStoryRepository& m_Repository;
};

} // namespace Orlep
