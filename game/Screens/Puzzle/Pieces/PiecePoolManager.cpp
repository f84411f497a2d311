/*
 * Builds piece views from templates and keeps the pooled kinds for reuse. Init only notes how many
 * views each kind should have, and OnUpdate then builds them within a budget for each frame. Get
 * takes a waiting view or builds one at once, and Return puts it back or destroys it. All of them
 * go by the presence of a kind in m_PoolDic, and all colours count as one kind.
 */
#include "game/Screens/Puzzle/Pieces/PiecePoolManager.h"

#include "framework/Common/IViewLoader.h"
#include "game/Puzzle/Board/Describe.h"
#include "game/Puzzle/Board/PuzzleData.h"
#include "game/Screens/Puzzle/Pieces/BlockComponents.h"
#include "game/Screens/Puzzle/Pieces/ConnectedComponents.h"
#include "game/Screens/Puzzle/Pieces/StandardPieceComponent.h"

namespace Orlep::Puzzle {
namespace {

constexpr int ItemPoolSize = 5;
/// About a third of a millisecond: a board's pools fill within a third of a second.
constexpr int ViewsMadeInAFrame = 16;
/// Views for each row and spawn point.
constexpr float StandardShare = 3.0f;
constexpr float OtherShare = 2.2f;

constexpr std::array Items = {PieceType::RocketH, PieceType::RocketV, PieceType::Missile, PieceType::Bomb,
                              PieceType::Rainbow};

// Gives every view class a function of the same signature, so that the table below can hold them
// side by side.
template <typename View>
PieceComponentBase& Attach(IViewLoader& loader, Node& node) {
    return loader.Attach<View>(node);
}

/// A template names its class in `param.view`.
struct ViewClass {
    std::string_view name;
    PieceComponentBase& (*attach)(IViewLoader&, Node&);
};

constexpr ViewClass ViewClasses[] = {
    {"Standard", &Attach<StandardPieceComponent>},   {"Gimmick", &Attach<GimmickPieceComponent>},
    {"Cardboard", &Attach<CardboardPieceComponent>}, {"SubTypeGimmick", &Attach<SubTypeGimmickPieceComponent>},
    {"Generator", &Attach<GeneratorPieceComponent>}, {"Post", &Attach<PostPieceComponent>},
    {"Cupboard", &Attach<CupboardPieceComponent>},   {"Mix", &Attach<MixPieceComponent>},
    {"MixAll", &Attach<MixAllPieceComponent>},       {"Lantern", &Attach<LanternPieceComponent>},
    {"Treasure", &Attach<TreasurePieceComponent>},   {"TreasureParent", &Attach<TreasureParentPieceComponent>},
    {"Fossil", &Attach<FossilPieceComponent>},       {"Teacup", &Attach<TeacupPieceComponent>},
    {"Curtain", &Attach<CurtainPieceComponent>},
};

} // namespace

void PiecePoolManager::Init(const PuzzleData& puzzleData) {
    std::map<PieceType, int> sizes;
    for (const PieceType item : Items) sizes[item] = ItemPoolSize;
    for (const auto& [type, count] : puzzleData.GetAllGeneratePoint()) {
        // Only templates marked as pooled are sized by their spawn points. The items above get a
        // pool without that mark.
        if (!TemplateOf(type).param<bool>("pooled", false)) continue;
        const float share = type == PieceType::Piece01 ? StandardShare : OtherShare;
        // With a height of 9 and a count of 2, the colours get 9 * 2 * 3 = 54 views, and another
        // kind gets 39.6, rounded up to 40. For an item that spawns, this replaces ItemPoolSize.
        sizes[type] = static_cast<int>(std::ceil(static_cast<float>(puzzleData.pieceList.height() * count) * share));
    }
    for (const auto& [type, size] : sizes) {
        // Creates the empty pool. Without this entry the kind would count as not pooled, and its
        // views would be destroyed on return.
        m_PoolDic[type];
        m_Wanted[type] = std::max(m_Wanted[type], size);
    }
}

void PiecePoolManager::OnUpdate() {
    int budget = ViewsMadeInAFrame;
    // Kinds are filled one after another, and what is left of the budget goes to the next. 54
    // missing views take 16, 16, 16 and 6, so the fourth frame has 10 left for the kind that
    // follows.
    for (auto wanted = m_Wanted.begin(); wanted != m_Wanted.end() && budget > 0;) {
        const auto [type, size] = *wanted;
        for (; budget > 0 && m_Made[type] < size; --budget) m_PoolDic[type].push_back(&Create(type));
        // A finished kind is dropped from the list, so that once all pools are full this costs
        // next to nothing.
        wanted = m_Made[type] < size ? std::next(wanted) : m_Wanted.erase(wanted);
    }
}

PieceComponentBase& PiecePoolManager::Get(PieceType type) {
    const auto pool = m_PoolDic.find(ConvertPieceType(type));
    // A view made here for a pooled kind is counted by Create, so the filling makes one fewer
    // later.
    if (pool == m_PoolDic.end() || pool->second.empty()) return Create(type);
    PieceComponentBase& view = *pool->second.front();
    pool->second.pop_front();
    return view;
}

void PiecePoolManager::Return(PieceComponentBase& view) {
    // The pool is found through the piece, so the view must still hold its piece when it comes
    // back.
    const auto pool = m_PoolDic.find(ConvertPieceType(view.pieceData()->pieceType()));
    if (pool == m_PoolDic.end()) return view.node().Destroy();
    view.SetActive(false);
    view.node().SetParent(m_PoolParent);
    pool->second.push_back(&view);
}

int PiecePoolManager::CountWaiting(PieceType type) const {
    const auto pool = m_PoolDic.find(ConvertPieceType(type));
    return pool == m_PoolDic.end() ? 0 : static_cast<int>(pool->second.size());
}

PieceComponentBase& PiecePoolManager::Create(PieceType type) {
    Node& node = TemplateOf(type).Instantiate(m_PoolParent);
    node.SetActive(false);
    const auto className = node.param<std::string>("view");
    const ViewClass* viewClass = std::ranges::find(ViewClasses, className, &ViewClass::name);
    if (viewClass == std::end(ViewClasses)) node.element()->Fail("there is no piece view '" + className + "'");
    PieceComponentBase& view = viewClass->attach(m_Loader, node);
    // Counts views made, not views waiting: one that is out on the board still fills its place,
    // and OnUpdate does not replace it.
    if (m_PoolDic.contains(ConvertPieceType(type))) ++m_Made[ConvertPieceType(type)];
    // Told before any piece is set, so a listener can subscribe to the view but not yet read a
    // piece from it.
    m_OnCreate.Publish(&view);
    return view;
}

const Node& PiecePoolManager::TemplateOf(PieceType type) const {
    // The name is that of the converted kind, so every colour finds the template of the first.
    const std::string name = NameOf(ConvertPieceType(type));
    for (const Node* candidate : m_Templates.children())
        if (candidate->name() == name) return *candidate;
    throw std::invalid_argument(Describe("{0} の描画用テンプレートが登録されていません", type));
}

} // namespace Orlep::Puzzle
