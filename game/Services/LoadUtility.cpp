/*
 * Builds picture names from ids, seasons and faces, and puts the matching sprite of the catalogue
 * on a target. The loaders all go through Load and differ in atlas and name pattern. A null result
 * means that the picture was not found, which LoadCustomerImage alone turns into an exception.
 */
#include "game/Services/LoadUtility.h"

#include "engine/Core/Format.h"
#include "engine/Scene/Graphic.h"
#include "engine/Scene/World.h"
#include "engine/Services/SpriteCatalog.h"

#include <stdexcept>

namespace Orlep::LoadUtility {

namespace {

using Engine::Format;
using Engine::SpriteGraphic;
using Engine::SpriteInfo;

const SpriteInfo* Load(SpriteGraphic& target, std::string_view atlas, std::string_view name) {
    const SpriteInfo* sprite = target.world().sprites().Find(name);
    // The lookup goes by name alone, so a sprite of that name in another atlas counts as missing.
    if (sprite && sprite->atlas != atlas) sprite = nullptr;
    // Null is set as well, so a reused target does not keep its former picture. The target is made
    // active even when it stays empty.
    target.SetSprite(sprite);
    target.SetActive(true);
    return sprite;
}

} // namespace

const SpriteInfo* LoadStoryCharacter(SpriteGraphic& target, int storyCharacterId, Season season) {
    // Id 3 in winter gives "StoryCha03WinF0". The face is fixed at F0 here.
    return Load(target, "CharacterAtlas", Format("StoryCha{0:00}{1}F0", storyCharacterId, SeasonSuffix(season)));
}

const SpriteInfo* LoadTaskCharacter(SpriteGraphic& target, int storyCharacterId, Season season) {
    return Load(target, "CharacterTaskAtlas",
                Format("TaskListChaBanner{0:00}{1}F0", storyCharacterId, SeasonSuffix(season)));
}

const SpriteInfo* LoadStoryCharacterFacialImage(SpriteGraphic& target, int customerId, TalkData::Face faceType,
                                                Season season) {
    // Picture faces count from 0, one below the enum value: value 3 gives F2. Values 1 and 0 both
    // give F0, since the result is kept from going negative.
    const int face = std::max(static_cast<int>(faceType) - 1, 0);
    return Load(target, "CharacterAtlas", Format("ImageStoryCha{0:00}{1}F{2}", customerId, SeasonSuffix(season), face));
}

const SpriteInfo* LoadStoryCharacterIcon(SpriteGraphic& target, int storyCharacterId) {
    return Load(target, "CharacterIconAtlas", Format("StoryChaMarker{0:00}", storyCharacterId));
}

const SpriteInfo* LoadCustomerInformationIcon(SpriteGraphic& target, int customerId) {
    return Load(target, "CharacterAtlas", Format("InformationCutInCha{0:00}", customerId));
}

const SpriteInfo* LoadFacilityIcon(SpriteGraphic& target, std::string_view facilityImageName) {
    return Load(target, "FacilityAtlas", facilityImageName);
}

const SpriteInfo* LoadCollectionIcon(SpriteGraphic& target, int imageId) {
    // Collection numbers have three digits, unlike the two of the character ids: 7 gives
    // "Collection007".
    return Load(target, "CollectionAtlas", Format("Collection{0:000}", imageId));
}

const SpriteInfo* LoadCustomerImage(SpriteGraphic& target, int customerId, Season season) {
    const SpriteInfo* sprite =
        Load(target, "CustomerAtlas", Format("Customer{0:00}{1}", customerId, SeasonSuffix(season)));
    if (sprite) return sprite;
    // Load has already activated the target, so it must be hidden again before the throw.
    target.SetActive(false);
    throw std::invalid_argument(
        Format("有効でないお客画像が指定されました:id={0}, season={1}", customerId, NameOf(season)));
}

void ReleaseIcon(SpriteGraphic* target) {
    // Clears only the sprite; whether the target is active stays as it was.
    if (target) target->SetSprite(nullptr);
}

std::string_view SeasonSuffix(Season season) {
    switch (season) {
    case Season::Summer: return "Smr";
    case Season::Fall: return "Fal";
    case Season::Winter: return "Win";
    // Spring and any value outside the enum end up here, so a suffix is always returned.
    default: return "Spr";
    }
}

} // namespace Orlep::LoadUtility
