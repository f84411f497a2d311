/*
 * Runs the bottom bar of the candy store. Clicks leave as dialog indices through changeModalIndex,
 * Setup dresses the stage button for the current stage, and UpdateStockTime shows the countdown
 * for the stock. Setup also stores m_IsBonus, which a later click on the stage button reads to
 * choose its dialog.
 */
#include "game/Screens/CandyStore/Bars/CandyStoreBottomUIView.h"

#include "engine/Services/IStringTables.h"
#include "game/Data/ConstantParams.h"
#include "game/Data/EnumName.h"
#include "game/Screens/Common/Countdown.h"
#include "game/Screens/Common/IShopRepository.h"

namespace Orlep {
namespace {

constexpr int MostShownWins = 9999;

} // namespace

CandyStoreBottomUIView::CandyStoreBottomUIView(Node& node, Deps deps) : ViewBase(node), m_Deps(deps) {
    // The same click also yields ModalIndex::Shop in changeModalIndex; this listener only leaves
    // the tab to start on.
    Listen(m_ShopButton.onClick(), [this] { m_Deps.shop.Set({.defaultTab = ShopType::Recommend}); });
}

Stream<ModalIndex> CandyStoreBottomUIView::changeModalIndex() {
    // Evaluated at the click and not on subscribing, so it follows the latest Setup.
    const auto startDialog = [this] { return m_IsBonus ? ModalIndex::BonusStart : ModalIndex::PuzzleStart; };
    return Merge(m_PuzzleButton.onClick().Select(startDialog), m_ShopButton.onClick().As(ModalIndex::Shop),
                 m_CollectionButton.onClick().As(ModalIndex::Collection),
                 m_TaskButton.onClick().As(ModalIndex::TaskList),
                 m_StockButton.onClick().As(ModalIndex::ReplenishStock));
}

Task<> CandyStoreBottomUIView::Open() {
    // In English the number follows the word.
    if (m_Deps.strings.locale() == "en") m_ConsecutiveWinsText.node().MoveToFront();
    return ViewBase::Open();
}

void CandyStoreBottomUIView::Setup(const StageButtonViewData& stage) {
    // Past the last normal stage the number alone decides, and a Bonus level there is still a
    // challenge. Challenges can be started only once the ending has been viewed.
    const bool isChallenge = stage.stageNum > ConstantParams::s_LAST_NORMAL_STAGE;
    m_IsBonus = !isChallenge && stage.level == DifficultyLevel::Bonus;
    m_PuzzleButton.SetInteractable(!isChallenge || stage.viewedEnding);
    m_StageCaption.SetActive(!m_IsBonus);
    m_StageNumText.SetText(m_IsBonus ? "Bonus" : std::to_string(stage.stageNum));
    m_ConsecutiveWinsParent.SetActive(isChallenge && stage.consecutiveWins > 0);
    // A run of 12000 wins is shown as 9999.
    m_ConsecutiveWinsText.SetText(std::to_string(std::min(stage.consecutiveWins, MostShownWins)));

    if (isChallenge) return ShowLook("Challenge");
    if (stage.level == DifficultyLevel::Empty || !IsMember(stage.level))
        m_Deps.logger.Log(Format("不正な難易度です: {0}", NameOf(stage.level)));
    // A value outside the enum takes the Normal look.
    ShowLook(NameOf(IsMember(stage.level) ? stage.level : DifficultyLevel::Normal));
}

void CandyStoreBottomUIView::UpdateStockTime(TimeSpan span) {
    // A span of 0.9 seconds hides the countdown, one of exactly 1 second still shows it.
    m_StockParent.SetActive(span >= 1s);
    if (m_StockParent.activeSelf()) m_StockTimeText.SetText(CountdownText(span));
}

void CandyStoreBottomUIView::ShowLook(const std::string& look) {
    m_PuzzleButton.image()->SetSprite("StageButton_" + look);
    // Marks are matched by node name, so a mark in the layout must be named exactly like its look.
    for (Node* mark : m_DifficultyMarks) mark->SetActive(mark->name() == look);
}

} // namespace Orlep
