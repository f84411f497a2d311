#pragma once

#include "game/Data/MasterData.h"

#include <string_view>

namespace Engine {
class SpriteGraphic;
struct SpriteInfo;
} // namespace Engine

namespace Orlep::LoadUtility {

// Each loader puts a picture into an image or a sprite renderer, shows it, and returns the picture. All atlases are
// catalogued at the start, so there is nothing to wait for. A picture that the atlas lacks leaves the target empty.

const Engine::SpriteInfo* LoadStoryCharacter(Engine::SpriteGraphic& target, int storyCharacterId, Season season);
const Engine::SpriteInfo* LoadTaskCharacter(Engine::SpriteGraphic& target, int storyCharacterId, Season season);
const Engine::SpriteInfo* LoadStoryCharacterFacialImage(Engine::SpriteGraphic& target, int customerId,
                                                        TalkData::Face faceType, Season season);
const Engine::SpriteInfo* LoadStoryCharacterIcon(Engine::SpriteGraphic& target, int storyCharacterId);
const Engine::SpriteInfo* LoadCustomerInformationIcon(Engine::SpriteGraphic& target, int customerId);
const Engine::SpriteInfo* LoadFacilityIcon(Engine::SpriteGraphic& target, std::string_view facilityImageName);
const Engine::SpriteInfo* LoadCollectionIcon(Engine::SpriteGraphic& target, int imageId);

/// Here a missing picture raises std::invalid_argument and leaves the target hidden.
const Engine::SpriteInfo* LoadCustomerImage(Engine::SpriteGraphic& target, int customerId, Season season);

/// Empties the target, if there is one. The pictures themselves belong to the catalogue and need no release.
void ReleaseIcon(Engine::SpriteGraphic* target);

/// How the names of seasonal pictures end: "Spr", "Smr", "Fal" or "Win".
std::string_view SeasonSuffix(Season season);

} // namespace Orlep::LoadUtility
