/*
 * Plays animation states on layers, writing their keyed values into nodes below the component's
 * own. The constructor resolves the targets once, and tracks and cues then point into m_Targets by
 * index. Changes of state go through Enter, which undoes the old state with Leave, records what
 * the new tracks will overwrite, shows the first pose and runs onEnter. In each frame OnAnimate
 * lets a layer take a transition or follow on, then advances it: pose, cues, onUpdate. Callbacks
 * may play something else in the middle, so the loops compare layer.entries and stop when it has
 * moved.
 */
#include "engine/Scene/Animator.h"

#include "engine/Scene/AnimationSet.h"
#include "engine/Scene/Emitter.h"
#include "engine/Scene/World.h"

namespace Engine {

namespace {

/// Frame times add up with rounding errors; a state of 0.5 s must still end on the thirtieth frame.
constexpr double TimeTolerance = 1e-5;

/// The layout's place of the track or cue, where there is one, since the nodes may come from another file.
[[noreturn]] void Blame(const AnimationTarget& target, const std::string& problem) {
    throw LayoutError(target.where.empty() ? problem : target.where + ": " + problem);
}

template <typename T>
void RequireOn(const Node& node, const AnimationTarget& target) {
    if (!node.Get<T>())
        Blame(target, node.Describe() + " is animated as a " + std::string(TypeName<T>()) + ", and is none");
}

// The cast is unchecked, so the graphic must be a SpriteGraphic; BindTargets tests that for
// targets with needsSprite.
SpriteGraphic& SpriteOf(const Node& node) {
    return static_cast<SpriteGraphic&>(*node.graphic());
}

/// Sets the channels of the pose that the track has keys for: from its keys, or without a time back to rest.
void SetPose(Node& node, const AnimationTrack& track, std::optional<float> time) {
    Pose pose = node.pose();
    // A single axis is set after the pair, so position keys giving (3, 4) and x keys giving 7 make
    // the offset (7, 4). Channels without keys keep what the node's pose already had.
    const auto set = [time]<typename T>(T& value, const Keyframes<T>& channel, T rest) {
        if (!channel.empty()) value = time ? channel.At(*time) : rest;
    };
    set(pose.offset, track.position, Vec2{0, 0});
    set(pose.offset.x, track.x, 0.f);
    set(pose.offset.y, track.y, 0.f);
    set(pose.scale, track.scale, Vec2{1, 1});
    set(pose.scale.x, track.scaleX, 1.f);
    set(pose.scale.y, track.scaleY, 1.f);
    set(pose.rotation, track.rotation, 0.f);
    set(pose.opacity, track.opacity, 1.f);
    set(pose.tint, track.color, Color::White());
    node.SetPose(pose);
}

} // namespace

Animator::Animator(Node& node, std::shared_ptr<const AnimationSet> animations)
    : Component(node), m_Animations(std::move(animations)), m_Layers(m_Animations->layerCount) {
    BindTargets();
    // Leave and stateName follow clip.state without a test, so a layer needs a state before its
    // first Enter.
    for (int layer = 0; layer < m_Animations->layerCount; ++layer)
        m_Layers[layer].clip.state = &m_Animations->DefaultOf(layer);
}

void Animator::ListSprites(std::vector<const SpriteInfo*>& sprites) const {
    for (const AnimationState& state : m_Animations->states)
        for (const AnimationTrack& track : state.tracks)
            for (const auto& key : track.sprite.keys) sprites.push_back(key.value);
}

void Animator::BindTargets() {
    for (const AnimationTarget& target : m_Animations->targets) {
        Node* found = node().Find(target.path);
        if (!found && !target.optional) Blame(target, "there is no node '" + target.path + "' in " + node().Describe());
        if (found && target.needsSprite) RequireOn<SpriteGraphic>(*found, target);
        if (found && target.needsEmitter) RequireOn<Emitter>(*found, target);
        // A missing optional node gets an entry too: tracks and cues hold positions in this list,
        // and a gap would shift the later ones.
        m_Targets.emplace_back(found);
    }
}

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
    const AnimationState& played = RequireState(state, layer);
    m_Layers[layer].queue.clear();
    Enter({&played, played.loops}, normalizedTime);
}

void Animator::Hold(std::string_view state, int layer) {
    Play(state, layer);
    // Set after Play, because Enter clears it. OnAnimate then skips Advance, so time stands still,
    // but transitions are still taken.
    m_Layers[layer].held = true;
}

void Animator::PlayClip(std::string_view state, bool loop) {
    const AnimationState& played = RequireState(state, 0);
    m_Layers.front().queue.clear();
    Enter({&played, loop});
}

void Animator::QueueClip(std::string_view state, bool loop) {
    m_Layers.front().queue.push_back({&RequireState(state, 0), loop});
}

void Animator::SetTrigger(std::string_view trigger) {
    if (!m_Animations->HasTrigger(trigger))
        throw LayoutError(node().Describe() + " has no animation trigger '" + std::string(trigger) + "'");
    m_Triggers.emplace(trigger);
    if (!activeAndEnabled()) return;
    // Taking a trigger removes it, so the first layer that reacts uses it up for the layers after
    // it.
    for (Layer& layer : m_Layers) TakeTransition(layer);
}

void Animator::ResetTrigger(std::string_view trigger) {
    m_Triggers.erase(std::string(trigger));
}

void Animator::SetBool(std::string_view parameter, bool value) {
    if (value)
        m_Flags.emplace(parameter);
    else
        m_Flags.erase(std::string(parameter));
}

const std::string& Animator::stateName(int layer) const {
    return RequireLayer(layer).clip.state->name;
}

float Animator::normalizedTime(int layer) const {
    const Layer& playing = RequireLayer(layer);
    const float length = playing.clip.state->length;
    if (length <= 0) return playing.frames > 0 ? 1 : 0;
    // The tolerance lets a sum just short of the end count as the end: 0.499995 s of a 0.5 s state
    // gives 1.00001. A start at zero stays exactly 0.
    return playing.time > 0 ? static_cast<float>((playing.time + TimeTolerance) / length) : 0;
}

bool Animator::HasState(std::string_view state, int layer) const {
    return m_Animations->Find(state, layer) != nullptr;
}

float Animator::LengthOf(std::string_view state, int layer) const {
    return RequireState(state, layer).length;
}

void Animator::AddBehaviour(std::string_view state, StateBehaviour behaviour, int layer) {
    m_Behaviours.emplace_back(&RequireState(state, layer), behaviour);
    if (activeAndEnabled() && IsInState(state, layer) && behaviour.onEnter) behaviour.onEnter();
}

const AnimationState& Animator::RequireState(std::string_view name, int layer) const {
    const AnimationState* state = m_Animations->Find(name, layer);
    if (!state)
        throw LayoutError(node().Describe() + " has no animation state '" + std::string(name) + "' on layer " +
                          std::to_string(layer));
    return *state;
}

const Animator::Layer& Animator::RequireLayer(int layer) const {
    if (layer < 0 || layer >= m_Animations->layerCount)
        throw LayoutError(node().Describe() + " has no animation layer " + std::to_string(layer));
    return m_Layers[layer];
}

void Animator::OnEnable() {
    for (int index = 0; index < m_Animations->layerCount; ++index) {
        const AnimationState& first = m_Animations->DefaultOf(index);
        Layer& layer = m_Layers[index];
        layer.queue.clear();
        // With the count at zero Enter does not take this for a repeated play, so the first cues
        // are sent again.
        layer.frames = 0;
        Enter({&first, first.loops});
        // Applies triggers and flags that were set while the component was inactive.
        TakeTransition(layer);
    }
}

void Animator::OnDisable() {
    for (Layer& layer : m_Layers) Leave(layer);
    m_Flags.clear();
    m_Triggers.clear();
}

void Animator::OnAnimate() {
    for (Layer& layer : m_Layers) {
        // The end is tested before time moves on, so a state that reaches it in this frame is left
        // in the next.
        if (!TakeTransition(layer)) FollowOn(layer);
        if (activeAndEnabled() && !layer.held) Advance(layer, loop().deltaTime() * m_Speed);
    }
}

void Animator::Enter(Clip clip, float normalizedTime) {
    Layer& layer = m_Layers[clip.state->layer];
    // Callers that play a state, wait a frame and play it again must not hear its first events twice.
    const bool startsAgain = layer.clip.state == clip.state && layer.frames == 1 && normalizedTime == 0;
    // Must come before the rests are recorded below, or the old state's animated values would be
    // kept as the ones to return to.
    Leave(layer);
    layer.clip = clip;
    layer.time = normalizedTime * clip.state->length;
    layer.frames = 0;
    layer.held = false;
    // The mark lies just before the start, so that a cue at exactly that time is still sent. A
    // repeated play keeps its old mark, and cues up to there are not sent twice.
    if (!startsAgain) layer.eventsSentUntil = layer.time - TimeTolerance;
    if (!activeAndEnabled()) return;

    for (const AnimationTrack& track : clip.state->tracks) {
        // A track without a node gets a Rest too, because Leave pairs rests with tracks by index.
        Rest& rest = layer.rests.emplace_back();
        const Node* target = m_Targets[track.target].get();
        if (!target) continue;
        rest = {track.sprite.empty() ? nullptr : SpriteOf(*target).sprite(), target->sizeDelta(), target->activeSelf()};
    }
    Show(layer);
    RunBehaviours(layer, true);
}

void Animator::Leave(Layer& layer) {
    ++layer.entries;
    const std::vector<AnimationTrack>& tracks = layer.clip.state->tracks;
    // Emptied before anything is put back, since SetActive can run hooks that lead here again; a
    // second Leave then finds nothing to undo.
    const std::vector<Rest> rests = std::exchange(layer.rests, {});
    for (std::size_t index = 0; index < rests.size(); ++index) {
        const AnimationTrack& track = tracks[index];
        Node* target = m_Targets[track.target].get();
        if (!target) continue;
        SetPose(*target, track, std::nullopt);
        if (!track.sprite.empty()) SpriteOf(*target).SetSprite(rests[index].sprite);
        if (!track.size.empty()) target->SetSizeDelta(rests[index].size);
        if (!track.active.empty()) target->SetActive(rests[index].active);
    }
}

bool Animator::TakeTransition(Layer& layer) {
    const AnimationState& current = *layer.clip.state;
    for (const AnimationTransition& transition : current.transitions) {
        if (transition.atEnd && normalizedTime(current.layer) < 1) continue;
        if (!transition.flag.empty() && GetBool(transition.flag) != transition.flagValue) continue;
        // Tested last, because the test uses the trigger up: a transition that fails on its end or
        // flag must leave it for another.
        if (!transition.trigger.empty() && m_Triggers.erase(transition.trigger) == 0) continue;
        Play(transition.to, current.layer);
        return true;
    }
    if (m_Triggers.empty()) return false;
    for (const AnimationState& state : m_Animations->states) {
        if (state.layer != current.layer || m_Triggers.erase(state.trigger) == 0) continue;
        Play(state.name, state.layer);
        return true;
    }
    return false;
}

void Animator::FollowOn(Layer& layer) {
    const AnimationState& current = *layer.clip.state;
    if ((layer.queue.empty() && current.next.empty()) || normalizedTime(current.layer) < 1) return;
    if (!layer.queue.empty()) {
        const Clip queued = layer.queue.front();
        layer.queue.erase(layer.queue.begin());
        // Not Play, which would clear the clips still queued behind this one.
        Enter(queued);
    } else if (current.loops || !layer.clip.loops) {
        // A state that loops by its layout moves on after one pass. One that does not, but was
        // played looping by PlayClip, keeps looping until something is queued or played.
        Play(current.next, current.layer);
    }
}

void Animator::Advance(Layer& layer, float seconds) {
    // A finished state that does not loop is neither shown again nor searched for cues, though its
    // time counts on and onUpdate still runs. The frame count gives a state without length, or
    // entered at its end, one full pass through here.
    const bool isHeld = !layer.clip.loops && layer.frames > 0 && layer.time >= layer.clip.state->length;
    const unsigned entry = layer.entries;
    layer.time += seconds;
    layer.frames = std::min(layer.frames + 1, 2);
    if (!isHeld) Show(layer);
    if (!isHeld && layer.entries == entry) SendEvents(layer);
    if (layer.entries == entry) RunBehaviours(layer, false);
}

void Animator::Show(const Layer& layer) {
    const AnimationState& state = *layer.clip.state;
    const unsigned entry = layer.entries;
    const double now = layer.time > 0 ? layer.time + TimeTolerance : 0;
    // At 1.2 s a state of 0.5 s shows about 0.2 s when it loops and its end, 0.5 s, when it does
    // not.
    const auto time = static_cast<float>(layer.clip.loops && state.length > 0 ? std::fmod(now, state.length)
                                                                              : std::min<double>(now, state.length));
    for (const AnimationTrack& track : state.tracks) {
        Node* target = m_Targets[track.target].get();
        // SetActive below can set off code that enters or leaves a state; the remaining tracks
        // must then not be written.
        if (!target || layer.entries != entry) continue;
        SetPose(*target, track, time);
        if (!track.sprite.empty()) SpriteOf(*target).SetSprite(track.sprite.At(time));
        if (!track.size.empty()) target->SetSize(track.size.At(time));
        if (!track.active.empty()) target->SetActive(track.active.At(time));
    }
}

void Animator::SendEvents(Layer& layer) {
    const AnimationState& state = *layer.clip.state;
    const unsigned entry = layer.entries;
    const double until = layer.time + TimeTolerance;
    const double from = std::exchange(layer.eventsSentUntil, std::max(until, layer.eventsSentUntil));
    for (const AnimationCue& cue : state.cues) {
        double latest = cue.time;
        // Moves the cue to its latest pass: with a length of 2 s and a cue at 0.5 s, a time of 4.6
        // s gives 4.5. A frame that spans several loops therefore sends it once.
        if (layer.clip.loops && state.length > 0 && until > latest)
            latest += std::floor((until - latest) / state.length) * state.length;
        if (latest <= from || latest > until || layer.entries != entry) continue;

        if (cue.kind == AnimationCue::Kind::Event) {
            m_OnEvent.Publish(cue.event);
        } else if (const Node* target = m_Targets[cue.target].get()) {
            Emitter& emitter = *target->Get<Emitter>();
            cue.kind == AnimationCue::Kind::PlayEmitter ? emitter.Play() : emitter.Stop();
        }
    }
}

void Animator::RunBehaviours(const Layer& layer, bool entering) {
    const unsigned entry = layer.entries;
    // Goes by index, because a callback may add to the list, and ends as soon as a callback has
    // changed the state.
    for (std::size_t index = 0; index < m_Behaviours.size() && layer.entries == entry; ++index) {
        if (m_Behaviours[index].first != layer.clip.state) continue;
        const StateBehaviour behaviour = m_Behaviours[index].second; // It may add another.
        if (entering && behaviour.onEnter) behaviour.onEnter();
        if (!entering && behaviour.onUpdate) behaviour.onUpdate(normalizedTime(layer.clip.state->layer));
    }
}

} // namespace Engine
