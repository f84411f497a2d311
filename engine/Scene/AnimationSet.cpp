/*
 * Builds an AnimationSet from the State elements of a layout element and of the shared theme
 * states it names. AnimationReader first gathers the elements, so that overrides are settled
 * before anything is parsed, then reads each into a state with tracks, cues and transitions. Later
 * passes over the whole set add empty states and implied triggers and check destinations. Tracks
 * and emitter cues refer to nodes by index into one shared list of targets.
 */
#include "engine/Scene/AnimationSet.h"

#include "engine/Scene/SceneElements.h"
#include "engine/Scene/Theme.h"

#include <algorithm>

namespace Engine {

namespace {

constexpr std::string_view EmptyState = "Empty";
constexpr int MaxLayers = 8;

Ease ReadEase(const LayoutElement& element, Ease fallback) {
    const auto name = element.Find<std::string>("ease");
    if (!name) return fallback;
    const std::optional<Ease> ease = EaseNamed(*name);
    // The next line relies on Fail not returning, as ease is empty here.
    if (!ease) element.Fail("'" + *name + "' is not an ease");
    return *ease;
}

AnimationTransition ReadTransition(const LayoutElement& element) {
    AnimationTransition transition{.to = element.Require<std::string>("to"),
                                   .trigger = element.Get<std::string>("trigger", ""),
                                   .flag = element.Get<std::string>("when", ""),
                                   .atEnd = element.Get("atEnd", false)};
    // "!open" becomes the flag "open" with the expected value false.
    if (transition.flag.starts_with('!')) {
        transition.flag.erase(0, 1);
        transition.flagValue = false;
    }
    return transition;
}

class AnimationReader {
public:
    explicit AnimationReader(const SpriteCatalog& sprites) : m_Sprites(sprites) {}

    AnimationSet Read(const LayoutElement& element) {
        // Shared states are gathered before the element's own, so the element can replace any of
        // them by name and layer.
        const auto shared = element.Get<std::string>("states", "");
        for (const std::string_view name : SplitList(shared, ' ')) {
            const LayoutElement* states = element.theme().FindStates(name);
            if (!states) element.Fail("the theme has no states '" + std::string(name) + "'");
            Gather(*states);
        }
        Gather(element);
        for (const LayoutElement* source : m_Sources) m_Set.states.push_back(ReadState(*source));
        // The order of these passes matters. Empty states must exist before destinations are
        // checked, since a transition may lead to one, and implied triggers need the complete list
        // of states.
        AddEmptyStates();
        AddImpliedTriggers();
        CheckDestinations();
        // The set is moved out, so a reader serves for one Read.
        return std::move(m_Set);
    }

private:
    void Gather(const LayoutElement& owner) {
        const auto identity = [](const LayoutElement* state) {
            return std::pair(state->Require<std::string>("name"), state->Get("layer", 0));
        };
        for (const LayoutElement& state : owner.children()) {
            if (state.tag() != "State") continue;
            // A state with the same name and layer replaces the earlier one, which is then never
            // read, so its targets and mistakes do not count. The newcomer goes to the end of the
            // list.
            std::erase_if(m_Sources,
                          [&](const LayoutElement* earlier) { return identity(earlier) == identity(&state); });
            m_Sources.push_back(&state);
        }
    }

    AnimationState ReadState(const LayoutElement& element) {
        AnimationState state{.name = element.Require<std::string>("name"),
                             .layer = element.Get("layer", 0),
                             .loops = element.Get("loop", false),
                             .isDefault = element.Get("default", false),
                             .next = element.Get<std::string>("next", ""),
                             .trigger = element.Get<std::string>("trigger", "")};
        if (state.layer < 0 || state.layer >= MaxLayers) element.Fail("there is no such animation layer");
        // Counts up to the highest layer in use: a lone state on layer 2 makes three layers, and
        // AddEmptyStates fills the gaps.
        m_Set.layerCount = std::max(m_Set.layerCount, state.layer + 1);

        const Ease ease = ReadEase(element, Ease::Linear);
        // The state element can carry keys itself and then acts as a track; without keys nothing
        // is added. Its ease is also the fallback for the Track elements inside.
        AddTrack(state, element, ease);
        for (const LayoutElement& part : element.children()) {
            if (part.tag() == "Track")
                AddTrack(state, part, ReadEase(part, ease));
            else if (part.tag() == "Event" || part.tag() == "Emit")
                AddCue(state, part);
            else if (part.tag() == "Transition")
                state.transitions.push_back(ReadTransition(part));
            else
                part.Fail("a state holds only Track, Event, Emit and Transition");
            part.RejectUnreadAttributes();
        }
        // Cues at the same time keep the order in which they were written.
        std::ranges::stable_sort(state.cues, {}, &AnimationCue::time);
        // By now length covers the last key and the last cue. An explicit value replaces it, even
        // with a shorter one.
        state.length = element.Get("length", state.length);
        element.RejectUnreadAttributes();
        return state;
    }

    void AddTrack(AnimationState& state, const LayoutElement& element, Ease ease) {
        AnimationTrack track;
        bool hasKeys = false;
        // The channel's type picks the kind of key to read. Each channel also stretches the state
        // to its own length.
        const auto read = [&]<typename T>(Keyframes<T>& channel, std::string_view name) {
            channel = ReadKeyframes<T>(element, name, ease);
            state.length = std::max(state.length, channel.length());
            hasKeys = hasKeys || !channel.empty();
        };
        read(track.position, "pos");
        read(track.x, "x");
        read(track.y, "y");
        read(track.scale, "scale");
        read(track.scaleX, "scaleX");
        read(track.scaleY, "scaleY");
        read(track.rotation, "rotation");
        read(track.opacity, "opacity");
        read(track.color, "color");
        read(track.size, "size");
        read(track.active, "active");
        // Sprites are written as names, so they are read as strings first and then resolved. The
        // track keeps pointers, so the sprite infos must outlive the set.
        Keyframes<std::string> spriteNames;
        read(spriteNames, "sprite");
        for (const auto& key : spriteNames.keys)
            track.sprite.keys.push_back({key.time, &RequireSprite(m_Sprites, element, key.value)});

        // Read before the early return, so that node and optional count as read even on an element
        // without keys.
        AnimationTarget target = ReadTarget(element);
        if (!hasKeys) return;
        if (!track.active.empty() && target.path.empty()) element.Fail("an animator cannot switch its own node off");
        // Must be set before AddTarget, which compares it when it looks for an equal target.
        target.needsSprite = !track.sprite.empty();
        track.target = AddTarget(std::move(target));
        state.tracks.push_back(std::move(track));
    }

    void AddCue(AnimationState& state, const LayoutElement& element) {
        AnimationCue cue{.time = element.Get("at", 0.f)};
        if (element.tag() == "Event") {
            // The target of an event stays 0, which is also a valid index, so kind decides whether
            // target means anything.
            cue.event = {element.Require<std::string>("name"), element.Get<std::string>("text", "")};
        } else {
            cue.kind = element.Get("stop", false) ? AnimationCue::Kind::StopEmitter : AnimationCue::Kind::PlayEmitter;
            AnimationTarget target = ReadTarget(element);
            target.needsEmitter = true;
            cue.target = AddTarget(std::move(target));
        }
        // An event at 1.5 in a state whose tracks end at 1 makes the state 1.5 long.
        state.length = std::max(state.length, cue.time);
        state.cues.push_back(std::move(cue));
    }

    static AnimationTarget ReadTarget(const LayoutElement& element) {
        return {.path = element.Get<std::string>("node", ""),
                .optional = element.Get("optional", false),
                .where = element.Where()};
    }

    std::size_t AddTarget(AnimationTarget target) {
        // Equal targets share an entry, and the first one's place is kept for messages. A position
        // track and a sprite track on the same node make two entries, because needsSprite differs.
        const auto known = std::ranges::find(m_Set.targets, target);
        if (known != m_Set.targets.end()) return known - m_Set.targets.begin();
        m_Set.targets.push_back(std::move(target));
        return m_Set.targets.size() - 1;
    }

    void AddEmptyStates() {
        // DefaultOf falls back on these states, so each layer needs one. An element without any
        // states still gets one on layer 0.
        for (int layer = 0; layer < m_Set.layerCount; ++layer)
            if (!m_Set.Find(EmptyState, layer))
                m_Set.states.push_back({.name = std::string(EmptyState), .layer = layer});
    }

    void AddImpliedTriggers() {
        // A state can be entered by its own name unless some state or transition already uses that
        // name as a trigger. Triggers given earlier in this loop count too, so of two states with
        // the same name on different layers only the first gets it.
        for (AnimationState& state : m_Set.states)
            if (state.trigger.empty() && !m_Set.HasTrigger(state.name)) state.trigger = state.name;
    }

    void CheckDestinations() const {
        // States were read in the order of m_Sources and the empty ones appended after them, so an
        // index means the same state in both lists.
        for (std::size_t index = 0; index < m_Sources.size(); ++index) {
            const AnimationState& state = m_Set.states[index];
            const auto check = [&](const std::string& name) {
                if (!m_Set.Find(name, state.layer)) m_Sources[index]->Fail("its layer has no state '" + name + "'");
            };
            if (!state.next.empty()) check(state.next);
            for (const AnimationTransition& transition : state.transitions) check(transition.to);
        }
    }

    const SpriteCatalog& m_Sprites;
    std::vector<const LayoutElement*> m_Sources;
    AnimationSet m_Set;
};

} // namespace

const AnimationState* AnimationSet::Find(std::string_view name, int layer) const {
    for (const AnimationState& state : states)
        if (state.layer == layer && state.name == name) return &state;
    return nullptr;
}

const AnimationState& AnimationSet::DefaultOf(int layer) const {
    // From the end, so that an element's own default wins over a shared one.
    for (auto state = states.rbegin(); state != states.rend(); ++state)
        if (state->layer == layer && state->isDefault) return *state;
    // Needs a layer below layerCount; only those are sure to have an empty state.
    return *Find(EmptyState, layer);
}

bool AnimationSet::HasTrigger(std::string_view trigger) const {
    return std::ranges::any_of(states, [trigger](const AnimationState& state) {
        return state.trigger == trigger ||
               std::ranges::count(state.transitions, trigger, &AnimationTransition::trigger) > 0;
    });
}

std::shared_ptr<const AnimationSet> ReadAnimations(const LayoutElement& element, const SpriteCatalog& sprites) {
    return std::make_shared<AnimationSet>(AnimationReader(sprites).Read(element));
}

} // namespace Engine
