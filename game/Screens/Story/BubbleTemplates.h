#pragma once

#include "engine/Scene/Component.h"
#include "game/Data/MasterData.h"
#include "game/Screens/Common/Screens.h"

namespace Orlep {

/// The bubbles that the story and its log choose from: below this node the groups "Left", "Right" and "Center", each
/// from the smallest to the largest, and in every bubble a "Text".
class BubbleTemplates final : public Component {
public:
    using Component::Component;

    /// Builds the smallest bubble of that side that holds the text, or else the largest. The text is not set.
    Node& Instantiate(TalkData::Side side, const std::string& text, Node& parent) const;
};

} // namespace Orlep
