/*
 * Fills the shop's rows, from headings to large packs, out of the row data. The selling rows build
 * on one Setup, which writes the texts, the button and the purchase parameter; the derived ones
 * call it first and then add their pictures.
 */
#include "game/Screens/Shop/Items/ShopContents.h"

#include "game/Screens/Shop/Items/ShopIconLoader.h"

namespace Orlep {

namespace {

void Dye(Image& ribbon, TextBase& title, bool isRed) {
    ribbon.SetSprite(isRed ? "Ribbon_Red" : "Ribbon_Blue");
    title.SetOutlineColor(Color::FromRgb(isRed ? 0x7E1626 : 0x173F86));
}

} // namespace

void ShopLabelContent::Setup(ShopItemData::LabelType labelType, const std::string& textKey) {
    Dye(m_Bg, m_Text, labelType == ShopItemData::LabelType::Red);
    m_Text.SetEntry("Shop", textKey);
}

void ShopBundleContent::Setup(const ShopViewItemData& row) {
    m_NameText.SetKey(row.itemKey);
    m_DescriptionText.SetKey(row.descriptionKey);
    m_BuyButton.Setup(row);
    m_BuyParameter = row.buyParameter();
}

void ShopItemContent::Setup(const ShopViewItemData& row) {
    ShopBundleContent::Setup(row);
    m_IconRoot.Setup(row.items.icons);
}

void ShopManyItemContent::Setup(const ShopViewItemData& row) {
    ShopBundleContent::Setup(row);
    // Anything but Blue is dyed red, including a row with no header type.
    Dye(m_Header, m_NameText, row.layout.headerType != ShopItemData::HeaderType::Blue);
    m_Grandma.SetActive(row.layout.livelyType == ShopItemData::LivelyType::Granma);
    m_Tobeli.SetActive(row.layout.livelyType == ShopItemData::LivelyType::Tobeli);
    m_BgImage.SetSprite(ShopIconLoader::GetBgName(row.layout.bgType));
    Arrange(row.items.displayed());
    m_TimeLimitView.SetActive(row.limitSeconds > 0);
    // Zero or less means no time limit, so the timer is hidden and not set up.
    if (row.limitSeconds > 0) m_TimeLimitView.Setup(row.limitSeconds);
}

// The first icon stands alone; how many follow it decides their arrangement.
void ShopManyItemContent::Arrange(ShopIcons icons) {
    // Taking subspan(1) of an empty span is undefined, hence the check.
    const ShopIcons others = icons.empty() ? icons : icons.subspan(1);
    const auto ifBetween = [others](std::size_t fewest, std::size_t most) {
        return others.size() >= fewest && others.size() <= most ? others : ShopIcons();
    };
    m_MainContent.Setup(icons);
    // The ranges don't overlap, so at most one group gets icons and the rest get an empty span.
    // With four icons, three follow the first: B receives them, while A, C and D are emptied. D
    // has no upper limit, because its bound is the count itself.
    m_SubContentA.Setup(ifBetween(1, 1));
    m_SubContentC.Setup(ifBetween(2, 2));
    m_SubContentB.Setup(ifBetween(3, 4));
    m_SubContentD.Setup(ifBetween(5, others.size()));
}

} // namespace Orlep
