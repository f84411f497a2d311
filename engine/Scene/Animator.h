#pragma once

#include "engine/Core/Stream.h"
#include "engine/Scene/Component.h"

#include <functional>
#include <set>

namespace Engine {

struct AnimationSet;
struct AnimationState;
struct SpriteInfo;

/// What an `<Event name="PlaySE" text="GIM_Pot_Erase"/>` sends.
struct AnimationEvent {
    std::string name;
    std::string text;
};

/// Code that runs with one state of an animator. Both parts are optional.
struct StateBehaviour {
    std::function<void()> onEnter;
    std::function<void(float normalizedTime)> onUpdate;
};

/// Plays the `<State>`s of a layout element, one at a time on each layer.
///
/// A played state is current, and shown, at once. It holds its last frame until another takes over, which first undoes
/// all that it did. Every layer has a state "Empty" that does nothing. Reactivating the node starts everything afresh.
class Animator : public Component {
public:
    static constexpr bool comesFromLayout = true;

    Animator(Node& node, std::shared_ptr<const AnimationSet> animations);

    /// The sprites that its states show.
    void ListSprites(std::vector<const SpriteInfo*>& sprites) const override;

    /// An unknown state is an error.
    void Play(std::string_view state, int layer = 0, float normalizedTime = 0);
    /// Shows the first pose of a state and keeps it, sending none of its events, until anything is played or entered.
    void Hold(std::string_view state, int layer = 0);
    /// Plays a state on layer 0, looping or not whatever its layout says.
    void PlayClip(std::string_view state, bool loop);
    /// The same, once the current state and those queued before have run to their end. Playing clears the queue.
    void QueueClip(std::string_view state, bool loop);

    /// Takes the transition on that trigger, at once or as soon as a current state has one. A trigger that no
    /// transition mentions plays the state of its name.
    void SetTrigger(std::string_view trigger);
    void ResetTrigger(std::string_view trigger);
    void SetBool(std::string_view parameter, bool value);
    bool GetBool(std::string_view parameter) const { return m_Flags.contains(parameter); }
    float speed() const { return m_Speed; }
    void SetSpeed(float speed) { m_Speed = speed; }

    const std::string& stateName(int layer = 0) const;
    bool IsInState(std::string_view state, int layer = 0) const { return stateName(layer) == state; }
    /// 0 at the start and 1 at the end, and counting on: 2.5 is the middle of the third loop.
    /// A state is seen at 1 or more for a frame before its follow-on begins.
    float normalizedTime(int layer = 0) const;
    bool HasState(std::string_view state, int layer = 0) const;
    /// In seconds.
    float LengthOf(std::string_view state, int layer = 0) const;

    Stream<AnimationEvent> onEvent() { return m_OnEvent; }
    /// If the state is current, `onEnter` runs at once.
    void AddBehaviour(std::string_view state, StateBehaviour behaviour, int layer = 0);

private:
    /// What a track found on its node, to put back when the state is left.
    struct Rest {
        const SpriteInfo* sprite = nullptr;
        Vec2 size{0, 0};
        bool active = true;
    };
    struct Clip {
        const AnimationState* state = nullptr;
        bool loops = false;
    };
    struct Layer {
        Clip clip;
        double time = 0;
        double eventsSentUntil = -1;
        int frames = 0; // Since the state began, counted up to two.
        bool held = false;
        unsigned entries = 0; // Tells whether a callback has played something else.
        std::vector<Rest> rests;
        std::vector<Clip> queue;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnAnimate() override;

    void BindTargets();
    const AnimationState& RequireState(std::string_view name, int layer) const;
    const Layer& RequireLayer(int layer) const;
    void Enter(Clip clip, float normalizedTime = 0);
    void Leave(Layer& layer);
    void Advance(Layer& layer, float seconds);
    bool TakeTransition(Layer& layer);
    void FollowOn(Layer& layer);
    void Show(const Layer& layer);
    void SendEvents(Layer& layer);
    void RunBehaviours(const Layer& layer, bool entering);

    std::shared_ptr<const AnimationSet> m_Animations;
    std::vector<Handle<Node>> m_Targets;
    std::vector<Layer> m_Layers;
    std::set<std::string, std::less<>> m_Flags;
    std::set<std::string, std::less<>> m_Triggers;
    std::vector<std::pair<const AnimationState*, StateBehaviour>> m_Behaviours;
    float m_Speed = 1;
    Subject<AnimationEvent> m_OnEvent;
};

} // namespace Engine
