#pragma once

#include "engine/Ui/Text.h"
#include "framework/Common/Corvane.h"

namespace Corvane {

enum class TextColorTag { Empty, Primary, Secondary, Caution, Attention, White, Max };

/// What a layout's `<Text>` is in this game: it has a colour role, and leaves a trace when it is hidden.
class TextBase : public Text {
public:
    explicit TextBase(Node& node) : Text(node) {}

    TextColorTag colorTag() const { return m_ColorTag; }
    void SetColorTag(TextColorTag tag) { m_ColorTag = tag; }

    /// Shows a number as one inline sprite for each digit.
    void SetNumberSpriteText(int number);

protected:
    void OnDisable() override;

private:
    TextColorTag m_ColorTag = TextColorTag::Empty;
};

} // namespace Corvane
