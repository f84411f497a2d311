/*
 * Checks the texts of a world and reports at most one fault for each. AuditTexts picks the texts
 * worth checking and hands them to FindFault, which tries its tests in a fixed order and stops at
 * the first that applies, so mending one fault may bring up another. The layout is flushed before
 * that, since the later tests compare the places of characters with their boxes.
 */
#include "engine/Ui/TextAudit.h"

#include "engine/Core/Utf8.h"
#include "engine/Scene/World.h"
#include "engine/Services/IStringTables.h"
#include "engine/Ui/ScrollView.h"
#include "engine/Ui/Text.h"
#include "engine/Ui/TextField.h"

namespace Engine {
namespace {

/// Whether the node lies in something that shows only a part of its content.
bool IsInWindow(const Node& node) {
    if (node.Get<ScrollView>() || (node.element() && node.element()->Get<bool>("clip", false))) return true;
    return node.parent() && IsInWindow(*node.parent());
}

// A text that lies wholly off the screen is not reported, only one that an edge cuts. One pixel of
// slack is allowed: a box that starts at -0.5 passes, one at -3 does not.
bool LeavesScreen(Text& text) {
    // What lies in a list, or in the world, may be off the screen for good reason.
    if (!text.node().rootCanvas() || IsInWindow(text.node())) return false;
    const Rect box = text.node().screenRect();
    const bool isPartlySeen = !box.Intersection({0, 0, ScreenSize.x, ScreenSize.y}).empty();
    return isPartlySeen && (text.fitsWidth() || text.fitsHeight()) &&
           (box.x < -1 || box.y < -1 || box.max().x > ScreenSize.x + 1 || box.max().y > ScreenSize.y + 1);
}

std::string FindFault(Text& text) {
    if (!text.key().empty() && !text.world().service<IStringTables>().Contains(text.table(), text.key()))
        return Format("has no entry {0} in the table {1}", text.key(), text.table());
    // Without a closing brace the search also finds a placeholder with a format, such as {0:F0}.
    if (text.text().find("{0") != std::string::npos) return "shows an unfilled placeholder";
    for (const PlacedCharacter& character : text.layout().characters)
        if (character.glyph.isMissing) return Format("has no glyph for U+{0:X4}", std::uint32_t{character.glyph.code});
    if (text.layout().overflows) {
        const Vec2 needed = text.layout().extent, box = text.node().size();
        return Format("needs {0:F0} x {1:F0} in a box of {2:F0} x {3:F0}", needed.x, needed.y, box.x, box.y);
    }
    if (const std::string split = FindSplitPhrase(text); !split.empty()) return split;
    return LeavesScreen(text) ? "runs off the screen" : "";
}

bool IsBlank(char32_t code) {
    return code == U' ' || code == U'\n' || code == U'\u3000';
}

} // namespace

std::string FindSplitPhrase(Text& text) {
    const std::vector<RichCharacter>& shown = text.characters();
    if (std::ranges::none_of(shown, &RichCharacter::opensPhrase)) return {};
    // The ends of the text count as openings, which stops both searches below before they leave
    // it. Blanks separate phrases just as marks do.
    const auto opens = [&](std::size_t i) {
        return i == 0 || i == shown.size() || shown[i].opensPhrase || IsBlank(shown[i].code) ||
               IsBlank(shown[i - 1].code);
    };
    const TextLayout& layout = text.layout();
    for (std::size_t i = 1; i < layout.characters.size(); ++i) {
        if (layout.characters[i].pen.y == layout.characters[i - 1].pen.y || opens(i)) continue;
        std::size_t begin = i, end = i;
        while (!opens(begin)) --begin;
        while (!opens(end)) ++end;
        float width = 0;
        for (std::size_t at = begin; at < end; ++at) width += layout.characters[at].width;
        // A phrase wider than the box has to break somewhere: in a box of 100, one of 120 is
        // passed over and one of 80 is reported.
        if (width <= text.node().size().x) return "opens a line at " + Utf8::Encode(std::u32string(1, shown[i].code));
    }
    return {};
}

std::string ShownText(const Node& node) {
    if (const Text* own = node.Get<Text>()) return own->shownText();
    std::vector<std::string> parts;
    for (const Node* child : node.children()) {
        std::string part = child->activeSelf() ? ShownText(*child) : "";
        if (!part.empty()) parts.push_back(std::move(part));
    }
    return Join(parts, " | ");
}

std::vector<std::string> AuditTexts(World& world) {
    world.FlushLayout();
    std::vector<std::string> faults;
    for (Text* text : world.root().GetAll<Text>()) {
        // Text without a key inside a field is what was typed there; a placeholder that is bound
        // to a key is still checked.
        const bool isTyped = text->key().empty() && text->node().GetInParents<TextField>();
        if (!text->activeAndEnabled() || text->text().empty() || isTyped) continue;
        if (const std::string fault = FindFault(*text); !fault.empty())
            faults.push_back(Format("{0} {1}: \"{2}\"", text->node().Describe(), fault, text->shownText()));
    }
    return faults;
}

} // namespace Engine
