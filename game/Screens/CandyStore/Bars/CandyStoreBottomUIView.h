#pragma once

#include "engine/Core/Time.h"
#include "framework/Common/ILogger.h"
#include "game/Data/DifficultyLevel.h"
#include "game/Data/ModalIndex.h"
#include "game/Screens/Common/IShopRepository.h"
#include "game/Screens/Common/Views.h"

namespace Engine {
class IStringTables;
}

namespace Orlep {

/// What the stage button shows.
struct StageButtonViewData {
    int stageNum = 0;
    DifficultyLevel level = DifficultyLevel::Empty;
    bool viewedEnding = false;
    int consecutiveWins = 0;
};

/// The foot of the store's page: the next stage, the shop, the collection and the tasks; and once the stock has run
/// out, the button that refills it.
class CandyStoreBottomUIView final : public ViewBase {
public:
    struct Deps {
        IShopRepository& shop;
        const IStringTables& strings;
        ILogger& logger;
    };
    CandyStoreBottomUIView(Node& node, Deps deps);

    Stream<ModalIndex> changeModalIndex();

    Task<> Open() override;

    void Setup(const StageButtonViewData& stage);
    void UpdateCollectionNew(bool isNew) { m_CollectionNew.SetActive(isNew); }
    void UpdateTaskNew(bool isNew) { m_TaskNew.SetActive(isNew); }
    /// The time until the next refill. Less than a second hides the button.
    void UpdateStockTime(TimeSpan span);
    Vec2 GetStageButtonPos() const { return m_PuzzleButton.node().worldPosition(); }

private:
    void ShowLook(const std::string& look);

    Deps m_Deps;
    ButtonBase& m_PuzzleButton = Bind<ButtonBase>("PuzzleButton");
    ButtonBase& m_ShopButton = Bind<ButtonBase>("ShopButton");
    ButtonBase& m_CollectionButton = Bind<ButtonBase>("CollectionButton");
    ButtonBase& m_TaskButton = Bind<ButtonBase>("TaskButton");
    ButtonBase& m_StockButton = Bind<ButtonBase>("StockButton");
    std::vector<Node*> m_DifficultyMarks = BindNodes("DifficultyMarks");
    Node& m_StageCaption = BindNode("StageCaption");
    TextBase& m_StageNumText = Bind<TextBase>("StageNumber");
    Node& m_ConsecutiveWinsParent = BindNode("StreakBadge");
    TextBase& m_ConsecutiveWinsText = Bind<TextBase>("StreakCount");
    Node& m_CollectionNew = BindNode("CollectionNew");
    Node& m_TaskNew = BindNode("TaskNew");
    Node& m_StockParent = BindNode("StockGroup");
    TextBase& m_StockTimeText = Bind<TextBase>("StockTime");
    bool m_IsBonus = false;
};

} // namespace Orlep
