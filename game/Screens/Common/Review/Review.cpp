/*
 * Decides when the rating dialog is pushed and stores what came of it. Two paths lead to View: a
 * stage number that is a multiple of the checker's count, blocked once the player has answered,
 * and the ending, which ignores that answer. The player's choice comes back through the checker's
 * stream to OnSelect.
 */
#include "game/Screens/Common/Review/Review.h"

#include "engine/Services/IDevice.h"
#include "engine/Services/IPreferences.h"
#include "engine/Services/Settings.h"

namespace Orlep {
namespace {

constexpr std::string_view AnsweredKey = "review_view";
constexpr std::string_view EndingStepKey = "ending_review_step";

// Stored in the preferences as a number (Set is 1, Viewed is 2), so the order must not change.
enum class EndingStep { Empty, Set, Viewed };

bool HasAnswered(const IPreferences& preferences) {
    return preferences.GetInt(AnsweredKey) == 1;
}

bool IsMultiple(std::int64_t number, std::int64_t of) {
    // Avoids a division by zero: with a count of 0 only stage 0 passes. With 30, stages 30 and 60
    // pass, and so does 0.
    return of == 0 ? number == 0 : number % of == 0;
}

} // namespace

bool ReviewData::CheckOnReview(const IPreferences& preferences, int showCount) {
    // The count rises only while no answer is stored. With showCount 4, three calls return false,
    // and the fourth returns true and starts again from 0.
    if (HasAnswered(preferences) || ++puzzleCount < showCount) return false;
    puzzleCount = 0;
    return true;
}

Review::Review(Deps deps) : ScreenBase(deps.context), m_Deps(deps) {
    Listen(m_Deps.checker.select(), [this](SelectReviewType answer) { OnSelect(answer); });
}

bool Review::Check(int puzzleStageNum) const {
    return !HasAnswered(m_Deps.preferences) && IsMultiple(puzzleStageNum, m_Deps.checker.showCountByPuzzle());
}

void Review::CheckAndView(int puzzleStageNum) {
    if (Check(puzzleStageNum)) View(false);
}

void Review::SetEnding() {
    m_Deps.preferences.SetInt(EndingStepKey, static_cast<int>(EndingStep::Set));
}

bool Review::CheckEndingAndView() {
    if (m_Deps.preferences.GetInt(EndingStepKey) != static_cast<int>(EndingStep::Set)) return false;
    // Marked as viewed before the push, so one SetEnding brings one request.
    m_Deps.preferences.SetInt(EndingStepKey, static_cast<int>(EndingStep::Viewed));
    View(true);
    return true;
}

void Review::View(bool isTitle) {
    Log("Review Start");
    m_Deps.checker.SetIsTitle(isTitle);
    modals().Push(ModalIndex::ReviewModal);
}

void Review::OnSelect(SelectReviewType answer) {
    // Nothing is stored, so a later stage can ask again.
    if (answer == SelectReviewType::Postpone) return;
    m_Deps.preferences.SetInt(AnsweredKey, 1);
    if (answer == SelectReviewType::Start) m_Deps.device.OpenUrl(m_Deps.settings.GetString("storePageUrl"));
}

} // namespace Orlep
