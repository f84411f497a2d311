/*
 * Finds a bubble by trial: the text is written into one template after another until one has room
 * for it in both height and width.
 */
#include "game/Screens/Story/BubbleTemplates.h"

#include "engine/Ui/Text.h"

namespace Orlep {

namespace {

bool CheckEnableSize(const Node& bubble, const std::string& text) {
    Text& probe = *bubble.Require("Text").Get<Text>();
    probe.SetText(text);
    const Vec2 area = probe.node().size();
    return probe.preferredHeight() <= area.y && probe.preferredWidth() <= area.x;
}

} // namespace

Node& BubbleTemplates::Instantiate(TalkData::Side side, const std::string& text, Node& parent) const {
    const std::vector<Node*> bubbles = BindNodes(NameOf(side));
    // The last bubble is not tried: of three, two are measured, and if neither fits, the search
    // ends on the third.
    const auto chosen = std::find_if(bubbles.begin(), std::prev(bubbles.end()),
                                     [&](const Node* bubble) { return CheckEnableSize(*bubble, text); });
    return (*chosen)->Instantiate(parent);
}

} // namespace Orlep
