#pragma once

#include "engine/Scene/Animator.h"
#include "engine/Scene/Keyframes.h"

namespace Engine {

class SpriteCatalog;

/// A node that tracks or events refer to. Each animator looks its own up once.
struct AnimationTarget {
    std::string path;
    bool optional = false;
    bool needsSprite = false;
    bool needsEmitter = false;
    /// Where the first track or cue that names it stands, to blame when it is missing. It tells no targets apart.
    std::string where;

    bool operator==(const AnimationTarget& other) const {
        return path == other.path && optional == other.optional && needsSprite == other.needsSprite &&
               needsEmitter == other.needsEmitter;
    }
};

struct AnimationTrack {
    std::size_t target = 0;
    Keyframes<Vec2> position, scale, size;
    Keyframes<float> x, y, scaleX, scaleY, rotation, opacity;
    Keyframes<Color> color;
    Keyframes<const SpriteInfo*> sprite;
    Keyframes<bool> active;
};

/// Something that happens at one moment of a state.
struct AnimationCue {
    enum class Kind { Event, PlayEmitter, StopEmitter };

    float time = 0;
    Kind kind = Kind::Event;
    AnimationEvent event;
    std::size_t target = 0;
};

struct AnimationTransition {
    std::string to;
    std::string trigger;
    std::string flag;
    bool flagValue = true;
    bool atEnd = false;
};

struct AnimationState {
    std::string name;
    int layer = 0;
    float length = 0;
    bool loops = false;
    bool isDefault = false;
    std::string next;
    std::string trigger; ///< Enters this state from any other.
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationCue> cues;
    std::vector<AnimationTransition> transitions;
};

/// The states of one layout element, read once and shared by all its animators.
struct AnimationSet {
    std::vector<AnimationState> states;
    std::vector<AnimationTarget> targets;
    int layerCount = 1;

    const AnimationState* Find(std::string_view name, int layer) const;
    const AnimationState& DefaultOf(int layer) const;
    bool HasTrigger(std::string_view trigger) const;
};

std::shared_ptr<const AnimationSet> ReadAnimations(const LayoutElement& element, const SpriteCatalog& sprites);

} // namespace Engine
