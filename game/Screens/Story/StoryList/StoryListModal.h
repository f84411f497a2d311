#pragma once

#include "game/Data/MasterTable.h"
#include "game/Screens/Common/ModalBase.h"

namespace Corvane {
class ITransition;
}

namespace Orlep {

class IStoryListPresenter;
class IStoryRepository;
class ITaskController;

/// The episodes read so far, by chapter. Replaying one changes no progress.
class StoryListModal final : public ModalBase {
public:
    struct Deps {
        const ScreenContext& context;
        IStoryListPresenter& presenter;
        ITaskController& tasks;
        IStoryRepository& story;
        const MasterTable<EpisodeMasterData>& episodes;
        ITransition& transition;
    };

    explicit StoryListModal(Deps deps);

    Task<> Begin() override;

private:
    Task<> OnClickEpisode(int id);

    Deps m_Deps;
};

} // namespace Orlep
