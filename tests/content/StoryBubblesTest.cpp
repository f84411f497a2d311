#include "engine/Ui/Text.h"
#include "game/Data/MasterTable.h"
#include "game/Screens/Story/BubbleTemplates.h"
#include "game/Screens/Story/StoryTables.h"
#include "tests/game/Screens/Story/StoryTest.h"

#include <algorithm>

namespace Orlep {

namespace {

/// Wrapped at phrases or not, a line of this many characters or fewer looks dropped off the end of the one above.
constexpr int StrandedLength = 2;

/// The characters of each line, as indices into the layout.
std::vector<std::vector<std::size_t>> LinesOf(const Engine::TextLayout& layout) {
    std::vector<std::vector<std::size_t>> lines;
    for (std::size_t i = 0; i < layout.characters.size(); ++i) {
        if (lines.empty() || layout.characters[i].pen.y != layout.characters[lines.back().front()].pen.y)
            lines.emplace_back();
        lines.back().push_back(i);
    }
    return lines;
}

/// What is wrong with the last line: a character or two alone, or one word alone where words are spaced.
std::string StrandedEnd(const Engine::TextLayout& layout) {
    const auto lines = LinesOf(layout);
    if (lines.size() < 2) return {};
    std::u32string last;
    for (const std::size_t i : lines.back()) last += layout.characters[i].glyph.code;
    const auto inked = std::ranges::count_if(last, [](char32_t code) { return code > U' '; });
    const std::size_t start = last.find_first_not_of(U" \n"), end = last.find_last_not_of(U" \n");
    const bool isOneWord = start != std::u32string::npos && last.substr(start, end - start + 1).find(U' ') == last.npos;
    const auto codeOf = [](const Engine::PlacedCharacter& placed) { return placed.glyph.code; };
    const bool spacesWords = std::ranges::find(layout.characters, U' ', codeOf) != layout.characters.end() &&
                             std::ranges::none_of(layout.characters, [&](const auto& placed) {
                                 return codeOf(placed) >= U'\u3040' && codeOf(placed) <= U'\u9FFF';
                             });
    if (inked <= StrandedLength) return Engine::Format("ends in a line of {0}", inked);
    return spacesWords && isOneWord ? "ends in one word alone" : "";
}

class StoryBubbles : public StoryTest {
protected:
    StoryBubbles() { options().scene = "Game"; }

    /// Every line of every episode, in the bubble that the view would choose for it or in the narration's box, with
    /// the real fonts.
    void ExpectEveryLineReadsWell(std::string_view viewName, std::string_view listName) {
        Engine::Node& view = *world().FindActive(viewName);
        const BubbleTemplates& templates = *view.Require("Templates").Get<BubbleTemplates>();
        Engine::Node* narration = view.Find("Monologue");
        for (const StoryData& script : Get<MasterTable<StoryData>>()) {
            const int chapter = Get<MasterTable<EpisodeMasterData>>().Find(&EpisodeMasterData::id, script.id)->chapter;
            for (const TalkData& line : script.talkDataList) {
                if (line.talk.empty()) continue;
                const std::string text = Entry(StoryTables::OfChapter(chapter), line.talk);
                const bool isNarrated = line.side == TalkData::Side::Center && narration;
                Engine::Node& bubble =
                    isNarrated ? *narration : templates.Instantiate(line.side, text, view.Require(listName));
                Engine::Text& shown = *bubble.Require("Text").Get<Engine::Text>();
                shown.SetText(text);
                world().FlushLayout();
                ExpectReadsWell(shown, Engine::Format("{0} ({1})", line.talk, isNarrated ? "narration" : viewName));
                if (!isNarrated) bubble.Destroy();
            }
        }
    }

    void ExpectReadsWell(Engine::Text& shown, const std::string& name) {
        EXPECT_EQ(StrandedEnd(shown.layout()), "") << name << ": " << shown.text();
        EXPECT_EQ(Engine::FindSplitPhrase(shown), "") << name << ": " << shown.text();
        // Japanese is broken only between the phrases that the strings were baked with.
        if (Get<Engine::IStringTables>().locale() == "ja" && shown.layout().lineCount > 1)
            EXPECT_TRUE(std::ranges::any_of(shown.characters(), &Engine::RichCharacter::opensPhrase)) << name;
    }
};

TEST_F(StoryBubbles, NoLineEndsInACharacterOrAWordAloneOrBreaksAPhraseThatFits) {
    Do("store 3\n tap TaskButton\n tap Task0/SPButton\n wait NextButton");
    Do("tap LogButton\n wait StoryLogView/CloseButton");
    InEveryLanguage([&] {
        ExpectEveryLineReadsWell("StoryView", "Bubbles");
        ExpectEveryLineReadsWell("StoryLogView", "Entries");
    });
}

} // namespace

} // namespace Orlep
