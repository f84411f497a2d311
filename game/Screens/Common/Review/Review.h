#pragma once

#include "game/Screens/Common/Review/IReviewChecker.h"
#include "game/Screens/Common/ScreenBase.h"

namespace Engine {
class IDevice;
class IPreferences;
class Settings;
} // namespace Engine

namespace Orlep {

/// A count of stages towards a review request. The rules of Review go by the stage's number instead.
struct ReviewData {
    int puzzleCount = 0;
    int requestReviewFrequency = 4;

    /// Counts a stage, and is true at every `showCount`-th until the player has answered for good.
    bool CheckOnReview(const IPreferences& preferences, int showCount);
};

/// When the player is asked to rate the game, and what comes of the answer. Asking only pushes
/// ModalIndex::ReviewModal: a caller that has to wait for the dialog watches the modal changer.
class Review final : public ScreenBase {
public:
    struct Deps {
        const ScreenContext& context;
        IReviewChecker& checker;
        IPreferences& preferences;
        IDevice& device;
        const Settings& settings;
    };
    explicit Review(Deps deps);

    /// Whether clearing that stage brings the request.
    bool Check(int puzzleStageNum) const;
    void CheckAndView(int puzzleStageNum);

    /// Has the next title start ask, whatever the player has answered before.
    void SetEnding();
    /// Whether it asked.
    bool CheckEndingAndView();

    const ReviewData& reviewData() const { return m_ReviewData; }
    void Load(ReviewData reviewData) { m_ReviewData = reviewData; }

private:
    void View(bool isTitle);
    void OnSelect(SelectReviewType answer);

    Deps m_Deps;
    ReviewData m_ReviewData;
};

} // namespace Orlep
