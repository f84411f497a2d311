/*
 * Holds the shop's fixed layout as code: one list of rows for each shop type, assembled when the
 * repository is built. Label and Pack fill in the fields that matter to a heading or a pack and
 * leave the others at the defaults of ShopItemData. The order of the rows here is the order in
 * which readers of datas() find them.
 */
#include "game/Screens/Shop/Items/ShopDataRepository.h"

namespace Orlep {

namespace {

using Rows = std::vector<ShopItemData>;
using ItemType = ShopItemData::ItemType;
using LabelType = ShopItemData::LabelType;
using HeaderType = ShopItemData::HeaderType;
constexpr auto Tobeli = ShopItemData::LivelyType::Tobeli;
constexpr auto Granma = ShopItemData::LivelyType::Granma;
using enum ShopItemData::BgType;

// The type must be given, since a row is Paid by default; a heading has no bundle name.
ShopItemData Label(const char* key, LabelType type) {
    return {.itemType = ItemType::Label, .labelKey = key, .labelType = type};
}

// Leaves the item type at its default, Paid, so each pack is priced in money.
ShopItemData Pack(const char* bundleId, HeaderType header, ShopItemData::BgType bg, ShopItemData::LivelyType lively) {
    return {.bundleId = bundleId, .headerType = header, .bgType = bg, .livelyType = lively};
}

// Braces around a lone string set just bundleId, which makes these paid rows with no header,
// backdrop or companion.
Rows CoinRows() {
    return {{"BUNDLE_COIN1"}, {"BUNDLE_COIN2"}, {"BUNDLE_COIN3"}, {"BUNDLE_COIN4"},
            {"BUNDLE_COIN5"}, {"BUNDLE_COIN6"}, {"BUNDLE_COIN7"}};
}

// Two headings, each followed by its rows: six packs under the first, then three packs and the
// free coins under the second. The companions alternate within each section. The last row is the
// only one of type Free and carries no decoration.
Rows RecommendRows() {
    constexpr auto Red = HeaderType::Red;
    return {
        Label("STR_LABEL_BANNER_002", LabelType::Blue), Pack("BUNDLE_AD_ERASE", Red, Pattern4, Tobeli),
        Pack("BUNDLE_AD_SKIP", Red, Pattern4, Granma),  Pack("BUNDLE_LIFE_2", Red, Pattern1, Tobeli),
        Pack("BUNDLE_LIFE_4", Red, Pattern1, Granma),   Pack("BUNDLE_CAT", Red, Pattern3, Tobeli),
        Pack("BUNDLE_DARUMA", Red, Pattern3, Granma),   Label("STR_LABEL_BANNER_003", LabelType::Red),
        Pack("BUNDLE_PACK_A", Red, Pattern6, Tobeli),   Pack("BUNDLE_PACK_B", Red, Pattern2, Granma),
        Pack("BUNDLE_PACK_C", Red, Pattern5, Tobeli),   {"BUNDLE_FREE_COIN", ItemType::Free},
    };
}

// The same companions take turns here, but the blue header sets these rows apart from the red
// recommended ones.
Rows BargainRows() {
    constexpr auto Blue = HeaderType::Blue;
    return {
        Pack("BUNDLE_PACK_BEGINNER", Blue, Pattern6, Tobeli), Pack("BUNDLE_PACK_KING", Blue, Pattern2, Granma),
        Pack("BUNDLE_PACK_LUCKY", Blue, Pattern5, Tobeli),    Pack("BUNDLE_PACK_MINI_1", Blue, Pattern6, Granma),
        Pack("BUNDLE_PACK_MINI_2", Blue, Pattern2, Tobeli),   Pack("BUNDLE_PACK_MINI_3", Blue, Pattern5, Granma),
    };
}

} // namespace

ShopDataRepository::ShopDataRepository()
    : m_Datas{
          {ShopType::Coin, CoinRows()}, {ShopType::Recommend, RecommendRows()}, {ShopType::Bargain, BargainRows()}} {}

} // namespace Orlep
