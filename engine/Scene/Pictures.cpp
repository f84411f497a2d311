/*
 * Collects the sprites of a node's tree and turns their loading into tasks. Each task first asks
 * the picture service for its sprites, then hands the owner a condition that tests whether they
 * are ready. The conditions hold the service, and the last one the node too, by reference, so
 * these must outlive the wait.
 */
#include "engine/Scene/Pictures.h"

#include "engine/Scene/Component.h"
#include "engine/Services/IPictures.h"

#include <algorithm>
#include <iterator>

namespace Engine {

namespace {

void ListBelow(const Node& node, std::vector<const SpriteInfo*>& sprites) {
    for (const auto& component : node.components()) component->ListSprites(sprites);
    for (const Node* child : node.children())
        if (child->activeSelf()) ListBelow(*child, sprites);
}

} // namespace

std::vector<const SpriteInfo*> SpritesBelow(const Node& node) {
    std::vector<const SpriteInfo*> sprites;
    ListBelow(node, sprites);
    std::erase(sprites, nullptr);
    std::ranges::sort(sprites);
    // unique drops only neighbouring repeats, so the sort must come first. PreparePicturesBelow
    // also relies on this order.
    sprites.erase(std::ranges::unique(sprites).begin(), sprites.end());
    return sprites;
}

Task<> PreparePictures(const Owner& owner, IPictures& pictures, std::vector<const SpriteInfo*> sprites) {
    pictures.Prepare(sprites);
    return owner.WaitUntil([&pictures, sprites = std::move(sprites)] { return pictures.AreReady(sprites); });
}

Task<> PreparePicturesAtAnySize(const Owner& owner, IPictures& pictures, std::vector<const SpriteInfo*> sprites) {
    pictures.PrepareAtAnySize(sprites);
    return owner.WaitUntil([&pictures, sprites = std::move(sprites)] { return pictures.AreReadyAtAnySize(sprites); });
}

Task<> PreparePicturesBelow(const Owner& owner, IPictures& pictures, const Node& node) {
    return owner.WaitUntil([&pictures, &node, asked = std::vector<const SpriteInfo*>()]() mutable {
        const std::vector<const SpriteInfo*> sprites = SpritesBelow(node);
        std::vector<const SpriteInfo*> fresh;
        // Both lists must be sorted alike: with A and B asked for and A and C now shown, only C is
        // fresh.
        std::ranges::set_difference(sprites, asked, std::back_inserter(fresh));
        if (!fresh.empty()) {
            pictures.Prepare(fresh);
            asked.insert(asked.end(), fresh.begin(), fresh.end());
            std::ranges::sort(asked);
        }
        // Tests the present sprites, so one that has left the tree no longer delays the end.
        return pictures.AreReady(sprites);
    });
}

} // namespace Engine
