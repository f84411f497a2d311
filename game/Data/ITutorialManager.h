#pragma once

#include "engine/Core/Stream.h"
#include "game/Data/TutorialType.h"

#include <algorithm>
#include <string>
#include <vector>

namespace Orlep {

/// Knows which tutorials are done and which one a stage brings, and opens the tutorial dialogs. The screens run the
/// steps themselves and report back.
class ITutorialManager {
public:
    virtual ~ITutorialManager() = default;

    /// Each completed tutorial once, in the order of completion.
    virtual const std::vector<TutorialType>& completedTutorialTypes() const = 0;
    std::vector<TutorialType> completedTutorialTypeList() const { return completedTutorialTypes(); }
    bool IsCompleted(TutorialType type) const { return std::ranges::count(completedTutorialTypes(), type) > 0; }

    /// The view that the tutorial dialogs show when they next open.
    virtual const std::string& viewName() const = 0;
    /// True from the request for a tutorial dialog until NotifyCloseModal.
    virtual bool isActiveTutorial() const = 0;
    virtual Engine::Stream<> onCloseModal() = 0;

    virtual void Load(const std::vector<TutorialType>& types) = 0;
    /// Counts exactly the tutorials of the stages before this one as completed.
    virtual void Reset(int stageNum) = 0;

    /// The stage's tutorial, completed or not; Empty when it has none.
    virtual TutorialType GetTutorialType(int stageNum, bool inPuzzle) const = 0;
    /// The view of the dialog that the tutorial shows, or empty when it shows none.
    virtual std::string DialogViewOf(TutorialType type) const = 0;
    /// The stage's tutorial if it is still due, else Empty. Opens its dialog if it is of a kind that begins with one.
    virtual TutorialType CheckTutorial(int stageNum, bool inPuzzle) = 0;

    virtual void OpenCoinTutorial() = 0;
    virtual void OpenLiberationStory() = 0;
    virtual void OpenLiberationChallenge() = 0;

    virtual void CompleteTutorial(TutorialType type) = 0;
    /// Makes the end-of-content notice due again.
    virtual void RemoveComplete_EndContent() = 0;
    virtual void NotifyCloseModal() = 0;
};

} // namespace Orlep
