#pragma once

#include "engine/Scene/Ease.h"
#include "engine/Scene/LayoutElement.h"

#include <type_traits>

namespace Engine {

/// A value over time. Numbers, points and colours blend from key to key; anything else jumps.
template <typename T>
struct Keyframes {
    struct Key {
        float time = 0;
        T value{};
        Ease ease = Ease::Linear; ///< Of the way to this key.
    };

    std::vector<Key> keys;

    bool empty() const { return keys.empty(); }
    float length() const { return keys.empty() ? 0 : keys.back().time; }

    /// There must be a key. The first holds before its time, the last after.
    T At(float time) const {
        std::size_t next = 0;
        while (next < keys.size() && keys[next].time <= time) ++next;
        if (next == 0) return keys.front().value;
        const Key& from = keys[next - 1];
        if constexpr (std::is_same_v<T, float> || std::is_same_v<T, Vec2> || std::is_same_v<T, Color>) {
            if (next < keys.size()) {
                const Key& to = keys[next];
                return Lerp(from.value, to.value, Evaluate(to.ease, (time - from.time) / (to.time - from.time)));
            }
        }
        return from.value;
    }
};

/// A key as it is written, "TIME:VALUE EASE", with its value still unread.
struct KeyText {
    float time = 0;
    std::string value;
    Ease ease = Ease::Linear;
};

/// Splits an attribute such as "0:0.8; 0.3:1 outBack". A lone value is a key at time 0.
std::vector<KeyText> SplitKeys(const LayoutElement& element, std::string_view attribute, Ease ease);

template <typename T>
Keyframes<T> ReadKeyframes(const LayoutElement& element, std::string_view attribute, Ease ease = Ease::Linear) {
    Keyframes<T> frames;
    for (const KeyText& key : SplitKeys(element, attribute, ease))
        frames.keys.push_back({key.time, element.Parse<T>(key.value), key.ease});
    return frames;
}

} // namespace Engine
