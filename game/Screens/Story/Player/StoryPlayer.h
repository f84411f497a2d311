/*
 * Declares the dialog that plays an episode and, as IStoryPlayer, resumes a reading that was left
 * unfinished. Its two closing streams tell others where in the chapter the episode stood; Close
 * publishes at most one of them, while the fade is still up.
 */
#pragma once

#include "game/Save/IStoryPlayer.h"
#include "game/Screens/Common/ModalBase.h"

namespace Corvane {
class ITransition;
}

namespace Orlep {

struct TalkData;
class ICollectionManager;
class IGameInformationController;
class ILogDataManager;
class IStoryPresenter;
class IStoryRepository;
class ITaskController;

/// Plays the episode that the repository has loaded. Its opener starts the fade, and this dialog lifts it.
class StoryPlayer final : public ModalBase, public IStoryPlayer {
public:
    struct Deps {
        const ScreenContext& context;
        IStoryPresenter& presenter;
        IStoryRepository& repository;
        ITaskController& tasks;
        ICollectionManager& collection;
        IGameInformationController& ticker;
        ITransition& transition;
        ILogDataManager& actionLog;
    };

    explicit StoryPlayer(Deps deps);

    void Load() override;
    // Silent when the ending follows instead, and on a replay.
    Stream<> onCloseLastEpInChapter() override { return m_OnCloseLastEpInChapter; }
    // For an episode that is not its chapter's last, while the current task is at the last one in
    // its chapter; silent on a replay.
    Stream<> onCloseCurrentTaskLastEpInChapter() override { return m_OnCloseCurrentTaskLastEpInChapter; }

    Task<> Begin() override;
    Task<> Close() override;

private:
    const std::vector<TalkData>& lines() const;
    bool isAtEnd() const;

    void ViewCurrentLine();
    void NextTalk();
    void Skip();
    void OpenLog();
    void OnBack();
    void FinishFirstReading();
    Task<> ReturnFromStory();

    Deps m_Deps;
    // Equals the number of lines once the episode has reached its end.
    int m_TalkIndex = 0;
    // Begin replaces this with what was playing; if that was nothing, the name is empty and
    // ReturnFromStory starts no music.
    std::string m_lastBgmName = SoundNameKeys::bgmCandySpring;
    Subject<> m_OnCloseLastEpInChapter;
    Subject<> m_OnCloseCurrentTaskLastEpInChapter;
};

} // namespace Orlep
