#pragma once

#include "game/Data/MasterTable.h"
#include "game/Data/StageTarget.h"
#include "game/Screens/Common/VideoButton.h"
#include "game/Screens/Puzzle/Dialogs/StageFrame.h"
#include "game/Screens/Puzzle/Dialogs/Start/ItemSelectItem.h"

namespace Orlep {

class ITutorialManager;

struct PuzzleStartViewData {
    int stageNum = 0;
    DifficultyLevel level = DifficultyLevel::Normal;
    /// Absent when the streak takes their place, or the stage file could not be read.
    std::optional<std::vector<StageTarget>> targets;
    StreakMasterData streakData;
    ItemStockData itemData;
    bool enableBarrier = false;
    int playCount = 0;
    bool isChallenge = false;
    bool hasAdSkip = false;
    LocalTime addMoveLimit;
};

/// The choice of items lives here until it is handed over with Play or the streak button.
class PuzzleStartView final : public ModalViewBase {
public:
    struct Deps {
        const IClock& clock;
        ILogger& logger;
        ITutorialManager& tutorials;
        const MasterTable<TutorialMasterData>& tutorialRows;
    };
    PuzzleStartView(Node& node, Deps deps);

    Stream<> onClose() { return m_Frame.onClose(); }
    Stream<SupportItemList> onPlay();
    Stream<SupportItemList> onStreak() { return WithSelection(m_StreakButton.onClick()); }
    Stream<> onSkip() { return m_ChallengeSkipButton.button().onClick(); }
    Stream<SupportItemId> onBuyItem();
    /// Whether an item was switched on or off.
    Stream<bool> onSelectItem();

    void SetData(const PuzzleStartViewData& data);
    /// An item that has just been bought is selected.
    void UpdateItemData(const ItemStockData& itemData, int stageNum, std::optional<LogBundleId> buyBundleId);
    /// Brings the countdowns up to date.
    void Update();

    /// Either tutorial counts as completed when the dialog closes.
    void ActiveTutorial_Play();
    void ActiveTutorial_SupportItem();

    Task<> Open() override;
    Task<> Close() override;

private:
    Stream<SupportItemList> WithSelection(const Stream<>& clicks) const;
    /// Whether the player has come as far as the tutorial that introduces something.
    bool HasReached(TutorialType type, int stageNum) const;
    void ShowStreak(int level);
    void ShowTargets(const PuzzleStartViewData& data);
    void ShowTutorial(TutorialType type, std::string_view textKey);

    Deps m_Deps;
    StageFrame& m_Frame = Bind<StageFrame>("StageFrame", m_Deps.logger);
    Animator& m_Grandma = Bind<Animator>("Grandma");
    Node& m_GrandmaBarrier = BindNode("GrandmaBarrier");

    Node& m_TargetContent = BindNode("TargetContent");
    Node& m_TargetsParent = BindNode("Targets");
    Node& m_TargetTemplate = BindNode("TargetTemplate");
    ButtonBase& m_StreakButton = Bind<ButtonBase>("StreakButton");
    TextBase& m_StreakCount = Bind<TextBase>("StreakGauge/Value");
    Image& m_StreakGauge = Bind<Image>("StreakGauge/Fill");
    Image& m_StreakImage = Bind<Image>("StreakImage");

    std::vector<ItemSelectItem*> m_ItemList;
    ButtonBase& m_DefaultPlayButton = Bind<ButtonBase>("PlayButton");
    Node& m_ChallengeButtons = BindNode("ChallengeButtons");
    ButtonBase& m_ChallengePlayButton = Bind<ButtonBase>("ChallengePlayButton");
    VideoButton& m_ChallengeSkipButton = Bind<VideoButton>("ChallengeSkipButton");
    Node& m_AddMove = BindNode("AddMove");
    TextBase& m_AddMoveTime = Bind<TextBase>("AddMoveTime");

    Node& m_PlayCover = BindNode("PlayCover");
    Node& m_TutorialArrow = BindNode("TutorialArrow");
    Node& m_ItemCover = BindNode("ItemCover");
    Node& m_TutorialBubble = BindNode("TutorialBubble");
    TextBase& m_TutorialText = Bind<TextBase>("TutorialText");

    ItemStockData m_StockData;
    bool m_AreItemsLocked = true;
    LocalTime m_AddMoveLimit;
    TutorialType m_CurrentTutorial = TutorialType::Empty;
};

} // namespace Orlep
