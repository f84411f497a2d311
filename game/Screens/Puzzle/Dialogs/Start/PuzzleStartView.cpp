/*
 * Fills the dialog shown before a stage, keeps the choice of items and reports it with the click
 * that starts the stage. SetData comes first and Open second: SetData decides between streak and
 * targets and between the plain and the challenge buttons, while Open clears the selection and the
 * tutorial. Stock, lock and time limit are stored, so that Update can redraw the countdowns with
 * no new data. The tutorial on show is remembered until Close reports it as completed.
 */
#include "game/Screens/Puzzle/Dialogs/Start/PuzzleStartView.h"

#include "engine/Core/Format.h"
#include "framework/Common/ILogger.h"
#include "game/Data/ITutorialManager.h"
#include "game/Screens/Common/Countdown.h"
#include "game/Screens/Puzzle/Hud/TargetDetail.h"

namespace Orlep {

namespace {

constexpr int StreakMax = 3;

} // namespace

// Binds one tile per entry of StartItems, such as "RocketItem" for Rocket, and so fixes the order
// of the selection lists. m_Deps has to stay declared before m_Frame, whose initialiser already
// uses the logger.
PuzzleStartView::PuzzleStartView(Node& node, Deps deps) : ModalViewBase(node), m_Deps(deps) {
    for (const StartItem& item : StartItems)
        m_ItemList.push_back(&Bind<ItemSelectItem>(Format("{0}Item", item.name), item));
}

Stream<SupportItemList> PuzzleStartView::onPlay() {
    // SetData shows one of the two buttons at a time, so listeners need not know which.
    return WithSelection(Merge(m_DefaultPlayButton.onClick(), m_ChallengePlayButton.onClick()));
}

Stream<SupportItemId> PuzzleStartView::onBuyItem() {
    std::vector<Stream<SupportItemId>> requests;
    for (ItemSelectItem* tile : m_ItemList) requests.push_back(tile->onBuy());
    return Merge(std::move(requests));
}

Stream<bool> PuzzleStartView::onSelectItem() {
    std::vector<Stream<bool>> switches;
    for (ItemSelectItem* tile : m_ItemList) switches.push_back(tile->onSelect());
    return Merge(std::move(switches));
}

Stream<SupportItemList> PuzzleStartView::WithSelection(const Stream<>& clicks) const {
    // Runs at each click, so it reads the tiles as they are then. The list follows tile order, not
    // the order of tapping: Rainbow tapped before Rocket still gives Rocket, Rainbow. With nothing
    // selected it is empty.
    return clicks.Select([this] {
        SupportItemList selection;
        for (const ItemSelectItem* tile : m_ItemList) {
            if (tile->isSelected()) selection.push_back(tile->item().id);
        }
        return selection;
    });
}

void PuzzleStartView::SetData(const PuzzleStartViewData& data) {
    const bool isBonus = data.level == DifficultyLevel::Bonus;
    // Bonus and Empty have no look of their own and borrow that of Normal.
    const bool isPlain = isBonus || data.level == DifficultyLevel::Empty;
    m_Frame.title().SetKey("STR_MODAL_PLAY_TITLE", isBonus ? "Bonus" : std::to_string(data.stageNum));
    m_Frame.SetLook(isPlain ? DifficultyLevel::Normal : data.level, data.isChallenge);
    m_GrandmaBarrier.SetActive(data.enableBarrier);

    const bool showsStreak = HasReached(TutorialType::Streak, data.stageNum);
    m_StreakButton.SetActive(showsStreak);
    m_TargetContent.SetActive(!showsStreak);
    if (showsStreak)
        ShowStreak(data.streakData.id);
    else
        ShowTargets(data);

    // A challenge stage offers the skip only from the second try on: with playCount 0 it still
    // shows the default play button.
    const bool canSkip = data.isChallenge && data.playCount > 0;
    m_DefaultPlayButton.SetActive(!canSkip);
    m_ChallengeButtons.SetActive(canSkip);
    m_ChallengeSkipButton.SetAdSkip(data.hasAdSkip);

    // Has to be set before UpdateItemData, which calls Update, and that reads the limit. The
    // nullopt matches no bundle, so no tile gets selected here.
    m_AddMoveLimit = data.addMoveLimit;
    UpdateItemData(data.itemData, data.stageNum, std::nullopt);
}

// A completed tutorial counts on every stage. Otherwise the stage decides: if the row says 10,
// stage 9 gives false and stage 10 true. A missing row throws, but is only looked for while the
// tutorial is open.
bool PuzzleStartView::HasReached(TutorialType type, int stageNum) const {
    if (m_Deps.tutorials.IsCompleted(type)) return true;
    const TutorialMasterData* row = m_Deps.tutorialRows.Find(&TutorialMasterData::type, type);
    if (!row) throw std::invalid_argument(Format("チュートリアルマスタに TutorialType={0} が定義されていません", type));
    return stageNum >= row->stageNum;
}

void PuzzleStartView::ShowStreak(int level) {
    m_StreakCount.SetText(Format("{0}/{1}", level, StreakMax));
    // Level 2 fills two thirds. Without the cast, the integer division would give 0.
    m_StreakGauge.SetFillAmount(static_cast<float>(level) / StreakMax);
    // The clamp keeps the name between Streak_0 and Streak_3.
    m_StreakImage.SetSprite(Format("Streak_{0}", std::clamp(level, 0, StreakMax)));
}

void PuzzleStartView::ShowTargets(const PuzzleStartViewData& data) {
    // The view can be filled again for another stage, so the old targets go first, even when no
    // new ones follow.
    m_TargetsParent.DestroyChildren();
    if (!data.targets) {
        m_Deps.logger.Log(Format("ターゲット表示するはずがターゲット情報がnull: stageNum={0}", data.stageNum));
        return;
    }
    for (const StageTarget& target : *data.targets) {
        if (target.IsUsed() && target.count > 0)
            m_TargetTemplate.Instantiate(m_TargetsParent).Add<Puzzle::TargetDetail>().Set(target);
    }
}

void PuzzleStartView::UpdateItemData(const ItemStockData& itemData, int stageNum,
                                     std::optional<LogBundleId> buyBundleId) {
    m_StockData = itemData;
    m_AreItemsLocked = !HasReached(TutorialType::SupportItem, stageNum);
    // Hands the tiles the new stock and lock before they are asked whether they can be selected.
    Update();
    for (ItemSelectItem* tile : m_ItemList) {
        if (tile->item().bundleId == buyBundleId && tile->isSelectable()) tile->SetSelected(true);
    }
}

void PuzzleStartView::Update() {
    // One reading of the clock serves all tiles and the badge, so they agree.
    const LocalTime now = m_Deps.clock.Now();
    for (ItemSelectItem* tile : m_ItemList) tile->Show(m_StockData, m_AreItemsLocked, now);

    // The badge has no room for hours.
    m_AddMove.SetActive(now < m_AddMoveLimit);
    // Whole hours are dropped: with 90 minutes left it shows 30 minutes.
    if (now < m_AddMoveLimit) m_AddMoveTime.SetText(CountdownText((m_AddMoveLimit - now) % 1h));
}

void PuzzleStartView::ActiveTutorial_Play() {
    ShowTutorial(TutorialType::StageTap, "STR_TUTORIAL01_RULE_00_2");
}

void PuzzleStartView::ActiveTutorial_SupportItem() {
    ShowTutorial(TutorialType::SupportItem, "STR_TUTORIAL08_ASSIST_ITEM_02");
}

void PuzzleStartView::ShowTutorial(TutorialType type, std::string_view textKey) {
    // Only the latest type is kept, so a second tutorial replaces the first as the one that Close
    // completes. Empty takes away covers, arrow and highlights.
    m_CurrentTutorial = type;
    m_PlayCover.SetActive(type == TutorialType::StageTap);
    m_TutorialArrow.SetActive(type == TutorialType::StageTap);
    m_ItemCover.SetActive(type == TutorialType::SupportItem);
    for (ItemSelectItem* tile : m_ItemList) tile->Highlight(type == TutorialType::SupportItem);
    m_TutorialBubble.SetActive(!textKey.empty());
    if (!textKey.empty()) m_TutorialText.SetKey(std::string(textKey));
}

Task<> PuzzleStartView::Open() {
    for (ItemSelectItem* tile : m_ItemList) tile->SetSelected(false);
    ShowTutorial(TutorialType::Empty, {});
    // Only started here. The clips begin along with the opening, and the caller waits on the
    // returned task.
    const Task<> opening = ModalViewBase::Open();
    m_Grandma.PlayClip("Wave", false);
    m_Grandma.QueueClip("Puzzle_Idle", true);
    return opening;
}

Task<> PuzzleStartView::Close() {
    if (m_CurrentTutorial != TutorialType::Empty) m_Deps.tutorials.CompleteTutorial(m_CurrentTutorial);
    return ModalViewBase::Close();
}

} // namespace Orlep
