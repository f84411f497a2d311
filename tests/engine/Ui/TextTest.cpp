/*
 * Checks how labels follow the language, measure and reveal their text, what the text audit
 * reports, and how images size and crop their sprites. Widgets are built from markup and then
 * judged by their own figures or by the shapes they draw. Expected widths rest on the fixture's
 * fonts, in which a letter at size 20 is 10 wide.
 */
#include "engine/Ui/Text.h"

#include "engine/Ui/Image.h"
#include "engine/Ui/TextAudit.h"
#include "tests/engine/Ui/UiTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using TextTest = UiTest;
using ImageTest = UiTest;

TEST_F(TextTest, FollowsTheLanguageUntilItIsGivenAText) {
    Show(R"(<Text name="Label" key="HEARTS" args="1"/>)");
    Text& label = Widget<Text>("Label");
    std::vector<std::string> updates;
    const Subscription watching = label.onTextUpdated().Subscribe([&](const auto& text) { updates.push_back(text); });

    // The arguments outlive a change of language, so the ja text shows 5 as well. SetText cuts the
    // label off from its key, which is why the last change of language adds no update.
    label.SetArguments(5);
    m_Strings.SelectLocale("ja");
    label.SetText("mine");
    m_Strings.SelectLocale("en");
    EXPECT_THAT(updates, ElementsAre("5 hearts", "ハート5こ", "mine"));
}

TEST_F(TextTest, MeasuresInAHiddenTemplate) {
    Show(R"(<Node active="false"><Text name="Label" size="100,20" fontSize="20" lineHeight="1.5"/></Node>)");
    Text& label = Widget<Text>("Label");
    label.SetText("aaaa bbbb cccc");
    EXPECT_FLOAT_EQ(label.preferredWidth(), 140);
    // Fourteen characters need 140 and wrap at 100. The first line is 22 high and the second adds
    // 20 * 1.5 = 30.
    EXPECT_FLOAT_EQ(label.preferredHeight(), 22 + 30);
}

TEST_F(TextTest, TypesOutInPlaceWithoutCountingTags) {
    Show(R"(<Text name="Line" size="400,100" text="&lt;color=#FF0000&gt;ab&lt;/color&gt;cd"/>)");
    const std::vector<GlyphShape> whole = Drawn<GlyphShape>();
    Text& line = Widget<Text>("Line");
    line.SetVisibleCharacters(3);
    EXPECT_EQ(line.characterCount(), 4);
    EXPECT_EQ(ShownText(line.node()), "abc");
    // The glyphs match those of the whole text, places included, so letters already shown do not
    // shift while the others appear.
    EXPECT_EQ(Drawn<GlyphShape>(), std::vector(whole.begin(), whole.begin() + 3));
}

TEST_F(TextTest, AuditNamesWhatAPlayerWouldSeeWrong) {
    Show(R"(<Text name="Fine" size="400,100" key="HEARTS" args="2"/>
            <Text name="Hidden" size="10,10" text="too long" active="false"/>
            <Text name="Tight" size="10,10" text="too long"/>
            <Text name="Raw" key="HEARTS"/>
            <Text name="Lost" key="NO_SUCH_KEY"/>
            <Text name="Wide" fontSize="400" text="enormous"/>)");
    // Hidden overflows like Tight but is inactive and goes unreported. Raw has no arguments, so
    // its {0} stays visible, and eight letters at size 400 make Wide about 1600 wide.
    EXPECT_THAT(AuditTexts(m_World), ElementsAre(HasSubstr("Tight"), HasSubstr("placeholder"), HasSubstr("no entry"),
                                                 HasSubstr("off the screen")));
    // Takes the expected error out, since the fixture fails a test that leaves one behind.
    EXPECT_THAT(std::exchange(m_Errors, {}), ElementsAre(HasSubstr("NO_SUCH_KEY")));
}

TEST_F(ImageTest, TakesItsSizeFromTheSpriteAndKeepsItsShapeWhileFilling) {
    Show(R"(<Image name="Half" sprite="Coin" width="50" active="false"/>
            <Image sprite="Coin" size="200,200" keepAspect="true" fill="0.25" fillFrom="right"/>)");
    EXPECT_EQ(NodeNamed("Half").size(), (Vec2{50, 25}));
    const QuadShape quad = Drawn<QuadShape>().at(0);
    // Keeping the 2:1 shape in 200 by 200 gives 200 by 100. A quarter filled from the right leaves
    // the last 50 of it and the last 25 of the sprite's 100.
    EXPECT_EQ(quad.area, (Rect{50, -50, 50, 100}));
    EXPECT_EQ(quad.source, (Rect{75, 0, 25, 50}));
}

} // namespace
} // namespace Engine
