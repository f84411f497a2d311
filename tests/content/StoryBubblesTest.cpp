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

/// The characters with ink on the last line.
int LastLineLength(const Engine::TextLayout& layout) {
    float lastPen = 0;
    for (const Engine::PlacedCharacter& placed : layout.characters) lastPen = std::max(lastPen, placed.pen.y);
    return static_cast<int>(std::ranges::count_if(layout.characters, [&](const Engine::PlacedCharacter& placed) {
        return placed.pen.y == lastPen && placed.glyph.code > U' ';
    }));
}

class StoryBubbles : public StoryTest {
protected:
    StoryBubbles() { options().scene = "Game"; }

    /// Every line of every episode, in the bubble that the view would choose for it, with the real fonts.
    void ExpectNoStrandedEnding(std::string_view viewName, std::string_view listName) {
        Engine::Node& view = *world().FindActive(viewName);
        const BubbleTemplates& templates = *view.Require("Templates").Get<BubbleTemplates>();
        for (const StoryData& script : Get<MasterTable<StoryData>>()) {
            const int chapter = Get<MasterTable<EpisodeMasterData>>().Find(&EpisodeMasterData::id, script.id)->chapter;
            for (const TalkData& line : script.talkDataList) {
                if (line.talk.empty()) continue;
                const std::string text = Entry(StoryTables::OfChapter(chapter), line.talk);
                Engine::Node& bubble = templates.Instantiate(line.side, text, view.Require(listName));
                Engine::Text& shown = *bubble.Require("Text").Get<Engine::Text>();
                shown.SetText(text);
                world().FlushLayout();
                const Engine::TextLayout& layout = shown.layout();
                EXPECT_TRUE(layout.lineCount < 2 || LastLineLength(layout) > StrandedLength)
                    << line.talk << " ends in a line of " << LastLineLength(layout) << ": " << text;
                bubble.Destroy();
            }
        }
    }
};

TEST_F(StoryBubbles, NoWrappedLineEndsInOneOrTwoCharactersAlone) {
    Do("store 3\n tap TaskButton\n tap Task0/SPButton\n wait NextButton");
    Do("tap LogButton\n wait StoryLogView/CloseButton");
    for (const char* language : {"ja", "ko", "zh-CN", "zh-TW"}) {
        SCOPED_TRACE(language);
        const Engine::Task<> change = Get<FontManager>().ChangeLanguage(language);
        WaitUntil([&] { return change.isDone(); });
        ExpectNoStrandedEnding("StoryView", "Bubbles");
        ExpectNoStrandedEnding("StoryLogView", "Entries");
    }
}

} // namespace

} // namespace Orlep
