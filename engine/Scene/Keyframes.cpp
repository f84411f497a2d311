/*
 * Splits an attribute into timed keys whose values stay text until a typed reader parses them.
 */
#include "engine/Scene/Keyframes.h"

namespace Engine {

std::vector<KeyText> SplitKeys(const LayoutElement& element, std::string_view attribute, Ease ease) {
    const std::string all = element.Get<std::string>(attribute, "");
    std::vector<KeyText> keys;
    for (std::string_view text : SplitList(all, ';')) {
        KeyText key{.ease = ease};
        if (const std::size_t colon = text.find(':'); colon != std::string_view::npos) {
            key.time = element.Parse<float>(text.substr(0, colon));
            text.remove_prefix(colon + 1);
        }
        // The last word is an ease only if EaseNamed knows it; otherwise, as in "0.3:hello world",
        // it stays part of the value.
        if (const std::size_t space = text.rfind(' '); space != std::string_view::npos) {
            if (const std::optional<Ease> own = EaseNamed(text.substr(space + 1))) {
                key.ease = *own;
                text = text.substr(0, space);
            }
        }
        key.value = Trimmed(text);
        // Equal times pass and make a jump, since Keyframes::At steps over both keys at once.
        if (!keys.empty() && key.time < keys.back().time)
            element.Fail("the keys of '" + std::string(attribute) + "' are not in the order of their times");
        keys.push_back(std::move(key));
    }
    return keys;
}

} // namespace Engine
