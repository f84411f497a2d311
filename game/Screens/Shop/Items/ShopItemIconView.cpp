/*
 * Fills one icon from a ShopIconViewData: picture, value, free coin plate and extra marks. Setup
 * writes the same value into a bare text and a text on a plate, then lets the view data's flags
 * choose which is visible. It sets every mark on or off anew, so nothing lingers from an earlier
 * call.
 */
#include "game/Screens/Shop/Items/ShopItemIconView.h"

#include "engine/Scene/World.h"
#include "game/Screens/Shop/Items/ShopIconLoader.h"

namespace Orlep {
namespace {

constexpr int s_MinSec = 60;
constexpr int s_HourSec = 3600;
/// Durations up to so many minutes are shown in minutes.
constexpr int s_ViewMinMax = 99;

// Up to 5940 seconds count as minutes, so 5400 reads 90 minutes. Above that 7200 reads 2 hours and
// 9000 reads 2 hours 30 minutes. Leftover seconds are dropped.
void ShowDuration(TextBase& text, int seconds) {
    if (seconds <= s_ViewMinMax * s_MinSec)
        text.SetEntry("Shop", "STR_EFFECT_DURATION_MINUTE", seconds / s_MinSec);
    else if (seconds % s_HourSec == 0)
        text.SetEntry("Shop", "STR_EFFECT_DURATION_HOUR", seconds / s_HourSec);
    else
        text.SetEntry("Shop", "STR_EFFECT_DURATION_TIME", seconds / s_HourSec, seconds % s_HourSec / s_MinSec);
}

void ShowValue(TextBase& text, const ShopIconViewData& item) {
    if (item.isDurationEffect())
        ShowDuration(text, item.duration);
    else if (item.isCoin())
        text.SetText(std::to_string(item.amount));
    else
        text.SetEntry("Shop", "STR_SHOP_QUANTITY", item.amount);
}

} // namespace

ShopItemIconView& ShopItemIconView::Create(Node& parent) {
    return parent.world().Instantiate("ShopIcon", parent).Require("ItemIcon").Add<ShopItemIconView>();
}

void ShopItemIconView::Setup(const ShopIconViewData& viewData, const Node* parentRect, bool isValue, bool isViewFree,
                             int freeCoin) {
    // Width and height scale separately, so a slot of 200 by 100 stretches an icon of 100 by 100
    // to twice its width.
    if (parentRect) node().SetScale({parentRect->size().x / node().size().x, parentRect->size().y / node().size().y});
    m_ItemImage.SetSprite(ShopIconLoader::GetSpriteName(viewData.itemId, viewData.amount));

    ShowValue(m_ValueText, viewData);
    ShowValue(m_BaseValueText, viewData);
    // At most one of the two is active, since isShowValue() is false whenever isShowBase() is
    // true.
    m_ValueText.node().SetActive(isValue && viewData.isShowValue());
    m_ValueBase.SetActive(isValue && viewData.isShowBase());
    ShowFreeCoin(viewData, isViewFree, freeCoin);

    m_InfinityIcon.SetActive(viewData.isInfinity());
    m_HeartText.SetText(std::string(viewData.heartText()));
    m_HeartText.node().SetActive(!viewData.heartText().empty());
    m_DecorationAnime.SetActive(viewData.isDecorationAnime);
}

void ShopItemIconView::ShowFreeCoin(const ShopIconViewData& viewData, bool isViewFree, int freeCoin) {
    const bool isAllFree = viewData.itemId == LogItemId::FreeCoin;
    // A FreeCoin item is free as a whole and needs no `freeCoin`; other coins get the plate if a
    // part of them is free.
    m_FreeValueBase.SetActive(isViewFree && (isAllFree || (viewData.isCoin() && freeCoin > 0)));
    m_FreeValueText.SetText(std::to_string(isAllFree ? viewData.amount : freeCoin));
}

} // namespace Orlep
