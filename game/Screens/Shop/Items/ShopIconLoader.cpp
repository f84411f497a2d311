#include "game/Screens/Shop/Items/ShopIconLoader.h"

#include "engine/Core/Format.h"
#include "engine/Scene/Pictures.h"
#include "engine/Services/IAssets.h"
#include "engine/Services/SpriteCatalog.h"

#include <algorithm>
#include <array>

namespace Orlep {
namespace {

constexpr std::string_view IconAtlas = "ShopIconAtlas";

struct CoinHeap {
    int leastAmount;
    std::string_view sprite;
};

constexpr auto CoinHeaps = std::to_array<CoinHeap>({{40000, "ShopIconCoin05"},
                                                    {20000, "ShopIconCoin04"},
                                                    {4000, "ShopIconCoin03"},
                                                    {2000, "ShopIconCoin02"},
                                                    {1000, "ShopIconCoin01"}});

std::string_view CoinSprite(int amount) {
    for (const CoinHeap& heap : CoinHeaps)
        if (amount >= heap.leastAmount) return heap.sprite;
    return "CommonIconCoin";
}

} // namespace

// At any size: the dialog that shows a few of the icons waits for those at their own, where asking for every icon at
// its own, or at the size that it was last drawn at, had a whole page that the dialog never drew read as the store came
// back from a stage.
Engine::Task<> ShopIconLoader::PreLoad() {
    std::vector<const Engine::SpriteInfo*> icons = m_Sprites.InAtlas(IconAtlas);
    if (icons.empty())
        throw Engine::AssetError(Engine::Format("There is no atlas {0} for the shop's icons", IconAtlas));
    co_await Engine::PreparePicturesAtAnySize(*this, m_Pictures, std::move(icons));
}

std::string_view ShopIconLoader::GetSpriteName(LogItemId itemId, int amount) {
    using enum LogItemId;
    switch (itemId) {
    case FreeCoin:
    case PaidCoin: return CoinSprite(amount);
    case ItemHammer: return "item_hammer";
    case ItemBowandarrow: return "item_bow_h";
    case ItemFireworks: return "item_fierwork";
    case ItemShuffle: return "item_shuffle";
    case ItemRocket:
    case SubscriptionRocketInfinity: return "item_rocket_v";
    case ItemBomb:
    case SubscriptionBombInfinity: return "item_bomb";
    case ItemRainbow:
    case SubscriptionRainbowInfinity: return "item_rainbow";
    case ItemBarrier: return "CommonIconBarrier";
    case ItemSeason: return "CommonIconSeason";
    // These two pictures are named the other way round from what they show.
    case EffectAdErase:
    case SubscriptionAdErase: return "CommonIconAdSkip";
    case EffectAdSkip:
    case SubscriptionAdSkip: return "CommonIconAdRemoval";
    case EffectLife2:
    case EffectLife4:
    case SubscriptionLifeInfinity: return "CommonIconHeart";
    case EffectCat: return "ShopManekineko";
    case EffectDaruma: return "ShopDaruma";
    case SubscriptionMove3: return "CommonIconMove";
    default: return "CommonIconCoin";
    }
}

std::string ShopIconLoader::GetBgName(ShopItemData::BgType bgType) {
    return Engine::Format("PackBunnerBg{0:00}", std::max(bgType, ShopItemData::BgType::Pattern1));
}

} // namespace Orlep
