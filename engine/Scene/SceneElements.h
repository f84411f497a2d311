#pragma once

#include "engine/Scene/LayoutElement.h"

namespace Engine {

class Layouts;
class Node;
class SpriteCatalog;
struct SpriteInfo;

/// Registers Node, View, Canvas, Sprite, Box, Mask, Emitter, Character and Data.
void RegisterSceneElements(Layouts& layouts);

/// Applies the attributes of every element that place the node, before its own components are built.
void ReadPlacement(Node& node, const LayoutElement& element);
/// Applies those that concern drawing and touch, afterwards.
void ReadAppearance(Node& node, const LayoutElement& element);

/// An unknown sprite is an error of the element.
const SpriteInfo& RequireSprite(const SpriteCatalog& sprites, const LayoutElement& element, std::string_view name);

} // namespace Engine
