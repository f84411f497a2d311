/*
 * Puts a shop row's button into one of its states: priced, discounted, free or already bought.
 * Setup writes all the texts and switches, then lets SetBuyed override them for a bought row.
 * ShowDiscount decides whether the plain price is visible, and reads the announcement's state to
 * do so.
 */
#include "game/Screens/Shop/Items/ShopBuyButton.h"

namespace Orlep {

namespace {

// Puts a space where the number meets its sign: "₩1,200" becomes "₩ 1,200", and "1,200₩" becomes
// "1,200 ₩". Text without a number, or with no sign around it, comes back unchanged, as does
// "Rs.100", where the number seems to start at a dot.
std::string SpacedFromItsSign(std::string text) {
    constexpr std::string_view Digits = "0123456789";
    constexpr std::string_view NumberCharacters = "0123456789.,";
    const std::size_t first = text.find_first_of(NumberCharacters);
    if (first == std::string::npos) return text;
    const std::size_t last = text.find_last_of(NumberCharacters);
    if (first > 0 && first == text.find_first_of(Digits)) return text.insert(first, " ");
    if (last + 1 < text.size() && last == text.find_last_of(Digits)) return text.insert(last + 1, " ");
    return text;
}

} // namespace

void ShopBuyButton::Setup(const ShopViewItemData& row) {
    const bool hasDiscount = !row.isFree() && row.priceRate > 0;
    m_BuyButton.SetInteractable(true);
    m_Badge.SetActive(row.isBadge);
    m_AnnounceText.SetActive(row.isFree());
    m_AnnounceText.SetKey("STR_SHOP_FREE");
    m_AnnounceIcon.SetActive(row.isFree() && !row.isSkipAd);
    m_AnnounceSkipIcon.SetActive(row.isFree() && row.isSkipAd);
    m_PriceText.SetText(PriceText(row.price));
    ShowDiscount(hasDiscount);
    if (hasDiscount) {
        m_RateText.SetKey(Format("STR_SHOP_DISCOUNT_{0}", row.priceRate));
        m_DiscountPriceText.SetText(row.price.text);
        m_NormalPriceText.SetText(NormalPriceText(row.price, row.priceRate));
    }
    // Has to come last, because the lines above enable the button and may show the badge and the
    // discount.
    if (row.isBuyed) SetBuyed();
}

void ShopBuyButton::SetBuyed() {
    m_BuyButton.SetInteractable(false);
    m_Badge.SetActive(false);
    ShowDiscount(false);
    m_PriceText.SetKey("STR_SHOP_RECEIVED_PAID");
    m_AnnounceText.SetKey("STR_SHOP_RECEIVED");
}

void ShopBuyButton::ShowDiscount(bool isShown) {
    m_DiscountBadge.SetActive(isShown);
    m_DiscountPrice.SetActive(isShown);
    // The announcement takes the place of the price, so m_AnnounceText must be switched before
    // this runs.
    m_PriceText.SetActive(!isShown && !m_AnnounceText.node().activeSelf());
}

std::string ShopBuyButton::PriceText(const PriceEntry& price) {
    return price.currencyCode == "KRW" ? SpacedFromItsSign(std::string(Trim(price.text))) : price.text;
}

// Works back from the reduced price: 800 at 20 percent off gives 800 * 100 / 80 = 1000, which
// replaces the amount inside the store's text so that the currency sign stays. The rate must be
// below 100 to keep the divisor positive. An amount that can't be parsed counts as 0.
std::string ShopBuyButton::NormalPriceText(const PriceEntry& price, int priceRate) {
    const std::string amount = price.amount.ToString();
    const float normal =
        static_cast<float>(ParseDouble(amount).value_or(0)) * 100 / static_cast<float>(100 - priceRate);
    return Format("<s>{0}</s>", ReplaceAll(price.text, amount, Format("{0}", normal)));
}

} // namespace Orlep
