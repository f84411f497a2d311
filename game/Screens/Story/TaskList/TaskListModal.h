/*
 * Declares the modal that lets the player spend story points, with the collaborators it is given
 * and the state it keeps between taps. It opens and closes through asynchronous tasks, and a tap
 * on a task is handled by one too. Beside the current tasks it holds flags for the interstitial
 * and the back key, and two subscriptions tied to its own lifetime.
 */
#pragma once

#include "game/Data/MasterTable.h"
#include "game/Screens/Common/ModalBase.h"

namespace Corvane {
class ITransition;
}

namespace Orlep {

class ICandyStoreGameMenu;
class ICollectionManager;
class IInterstitialChecker;
class ILogDataManager;
class IPlayerDataController;
class IRemoteConfig;
class IStoryRepository;
class ITaskController;
class ITaskListPresenter;
class ITutorialManager;

/// Where story points are spent: on the next episode, a facility or the capsule machine.
class TaskListModal final : public ModalBase {
public:
    // Every member is a reference, so whoever builds the modal must keep these objects alive for
    // as long as it lives.
    struct Deps {
        const ScreenContext& context;
        ITaskListPresenter& presenter;
        ITaskController& tasks;
        IStoryRepository& story;
        IPlayerDataController& player;
        ICandyStoreGameMenu& store;
        const MasterTable<ChapterMasterData>& chapters;
        ICollectionManager& collection;
        const MasterTable<GachaMasterData>& prizes;
        IInterstitialChecker& interstitials;
        ITutorialManager& tutorials;
        ITransition& transition;
        ILogDataManager& actionLog;
        IRemoteConfig& remoteConfig;
    };

    explicit TaskListModal(Deps deps);

    Task<> Begin() override;
    Task<> Close() override;

private:
    int storyPoints() const;
    std::string GetChapterNameKey(int chapter) const;
    void TopUpStoryPoints(int ownedNum);
    void OnStepTutorial(bool isLast);
    Task<> OnClickTask(int index);
    void BeginFirstReading(const TaskMasterData& task);
    Task<> CoverScreen();

    Deps m_Deps;
    // Held by value, so the list does not change when the source it was filled from does.
    std::vector<TaskMasterData> m_CurrentTaskList;
    int m_InterstitialCount = 2;
    /// A visit counts towards an interstitial only if the player leaves without doing anything.
    bool m_EnableInterstitial = false;
    bool m_EnableBackKey = true;
    // Members are destroyed in reverse order, so the two subscriptions go before the flags and the
    // list above them.
    Subscription m_RemoteReady;
    Subscription m_StoryEnd;
};

} // namespace Orlep
