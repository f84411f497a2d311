/*
 * Drives buttons, toggles, text fields and dropdowns with simulated pointer and key input, and
 * checks what they show and which events they send. A test builds its widgets with Show or one of
 * the fixture's helpers, subscribes through Record, acts, and then compares the collected strings.
 * Since the events land in one list, their order across several widgets is checked too. Record has
 * to come before the action, as earlier events are not collected.
 */
#include "engine/Ui/Button.h"
#include "engine/Ui/Dropdown.h"
#include "engine/Ui/TextAudit.h"
#include "engine/Ui/TextField.h"
#include "engine/Ui/Toggle.h"
#include "tests/engine/Ui/UiTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;

class ControlsTest : public UiTest {
protected:
    // Turns each event into a line of m_Heard by filling its arguments into the pattern, so "A
    // {0}" becomes "A False" when toggle A goes off. The pattern is captured by value because the
    // handler runs long after this call has returned.
    template <typename... Args>
    void Record(Stream<Args...> stream, std::string pattern) {
        m_Recording.Add(
            stream.Subscribe([this, pattern](const Args&... args) { m_Heard.push_back(Format(pattern, args...)); }));
    }
    void ShowField(const std::string& attributes) {
        Show("<TextField name='Field' size='400,100' " + attributes + R"(>
                <Text name="Value" anchor="fill" align="left"><Box name="Caret"/></Text>
              </TextField>)");
        // The tap starts the edit, so typed text reaches the field as soon as this helper returns.
        Tap("Field");
    }
    // The popup and the option row are inactive at first: the row is a template from which the
    // numbered options are made on opening. The bottom anchor leaves no room below the button, so
    // the list has to open upward.
    void ShowDropdown() {
        Show(R"(<Dropdown name="Level" size="300,80" anchor="bottom" options="Easy,Hard">
                  <Text name="Label"/>
                  <Button name="Popup" active="false" anchor="fill">
                    <Node name="List" size="100,500">
                      <ScrollView anchor="fill">
                        <Column><Toggle name="Option" active="false" anchor="fill-x" height="80"><Text/></Toggle></Column>
                      </ScrollView>
                    </Node>
                  </Button>
                </Dropdown>)");
    }
    void Press(Key key) {
        input().KeyDown(key);
        input().KeyUp(key);
    }

    std::vector<std::string> m_Heard;
    Subscriptions m_Recording;
};

TEST_F(ControlsTest, AButtonDipsAndComesBackEvenIfItIsHiddenMidPress) {
    Show(R"(<Button name="Go" sprite="Key" dip="0.5"/>)");
    input().PointerDown(0, MiddleOf("Go"));
    // Ten frames let the dip play out: the 60 wide Key sprite at a dip of 0.5 is 30 wide.
    Frames(10);
    EXPECT_EQ(NodeNamed("Go").screenRect().width, 30);
    EXPECT_EQ(Drawn<QuadShape>().at(0).sprite->name, "Key_Pressed");

    // No frame runs between hiding and showing, and the pointer is still down, so the reset has to
    // happen in these calls themselves.
    NodeNamed("Go").SetActive(false);
    NodeNamed("Go").SetActive(true);
    EXPECT_EQ(NodeNamed("Go").screenRect().width, 60);
    EXPECT_EQ(Drawn<QuadShape>().at(0).sprite->name, "Key");
}

TEST_F(ControlsTest, ADisabledButtonSwallowsClicksAndIsNotTouchable) {
    Show(R"(<Button name="Row" size="400"><Button name="Buy" size="100" interactable="false"/></Button>)");
    Record(Widget<Button>("Row").onClick(), "row");
    Record(Widget<Button>("Buy").onClick(), "buy");
    // Buy lies on top of Row. While disabled it still takes the tap, so neither name is recorded;
    // once enabled, it clicks without Row clicking as well.
    Tap("Buy");
    EXPECT_THAT(input().TouchableNames(), ElementsAre("Row"));
    Widget<Button>("Buy").SetInteractable(true);
    Tap("Buy");
    EXPECT_THAT(m_Heard, ElementsAre("buy"));
}

TEST_F(ControlsTest, AGroupReportsOffBeforeOnAndKeepsItsLastToggleOn) {
    Show(R"(<Row exclusive="true">
              <Toggle name="A" size="100" on="true"><Node name="On"/></Toggle>
              <Toggle name="B" size="100"/>
            </Row>)");
    Record(Widget<Toggle>("A").onValueChanged(), "A {0}");
    Record(Widget<Toggle>("B").onValueChanged(), "B {0}");
    Record(Widget<Toggle>("B").onClick(), "click {0}");
    Tap("B");
    // B is on already and must stay on. The second tap therefore adds a click but no value change.
    Tap("B");
    EXPECT_FALSE(NodeNamed("A/On").activeSelf());

    // Turning A on silently still turns B off, and silently too: nothing is added to m_Heard.
    Widget<Toggle>("A").SetOnWithoutNotify(true);
    EXPECT_FALSE(Widget<Toggle>("B").isOn());
    EXPECT_THAT(m_Heard, ElementsAre("A False", "B True", "click True", "click True"));
}

TEST_F(ControlsTest, AFieldEditsByCharactersUpToItsLimit) {
    ShowField("limit='4'");
    TextField& field = Widget<TextField>("Field");
    Record(field.onValueChanged(), "{0}");
    Record(field.onEndEdit(), "end {0}");

    input().Compose("あめ");
    // During a composition Backspace belongs to the input method, so the composed text stays as it
    // is and no change is reported.
    Press(Key::Backspace);
    EXPECT_EQ(ShownText(field.node()), "あめ");
    // The line break is dropped and the rest is cut after four characters, 飴, <, b and >. The
    // limit counts characters, not bytes, and the tag is kept as plain text.
    input().TypeText("飴\n<b>long");
    Press(Key::Home);
    // Backspace has nothing to remove at the start, while Delete takes the 飴 behind the caret.
    Press(Key::Backspace);
    Press(Key::Delete);
    Tap(Vec2{10, 10});
    input().TypeText("unheard");
    EXPECT_THAT(m_Heard, ElementsAre("飴<b>", "<b>", "end <b>"));
    EXPECT_EQ(ShownText(field.node()), "<b>");
}

TEST_F(ControlsTest, ANumberFieldTakesOnlyANumberAndLetsGoOfTheKeyboardWhenDestroyed) {
    ShowField("content='integer' text='7'");
    input().KeyDown(Key::Control);
    // Control is still held, so this selects the 7 and the typed text replaces it.
    Press(Key::A);
    // A minus counts at the start alone, the x is dropped and the full-width ２ becomes 2, which
    // leaves -123.
    input().TypeText("-1x２-3");
    EXPECT_EQ(Widget<TextField>("Field").text(), "-123");

    EXPECT_TRUE(input().typingArea());
    NodeNamed("Field").Destroy();
    EXPECT_FALSE(input().typingArea());
}

TEST_F(ControlsTest, TheEscapeThatEndsAnEditIsNotTheBackKey) {
    ShowField("text='7'");
    Press(Key::Escape);
    EXPECT_FALSE(input().typingArea());
    // The field has used this key press up, so code that takes Escape for "back" must not see it.
    // The next Escape finds no edit to end and is reported.
    EXPECT_FALSE(input().WasPressed(Key::Escape));

    input().KeyDown(Key::Escape);
    EXPECT_TRUE(input().WasPressed(Key::Escape));
}

TEST_F(ControlsTest, ADropdownOpensOnTheScreenAndClosesOnAChoiceOrBesideIt) {
    ShowDropdown();
    Dropdown& level = Widget<Dropdown>("Level");
    Record(level.onValueChanged(), "{0}");
    Tap("Level");
    // Option1 is the lower of two rows and sits right above the button: half of the button's 80
    // and half of the row's 80 put their middles 80 apart.
    EXPECT_LT(Distance(MiddleOf("Option1"), MiddleOf("Level") + Vec2{0, 80}), 0.01f);
    Tap("Option1");
    EXPECT_EQ(ShownText(level.node()), "Hard");

    Tap("Level");
    Tap(Vec2{10, 1000});
    EXPECT_FALSE(level.isOpen());
    // An index below the range becomes 0. Neither this nor the tap beside the list reports a
    // change, so the choice of Hard stays the one event.
    level.SetValueWithoutNotify(-1);
    EXPECT_EQ(level.value(), 0);
    EXPECT_THAT(m_Heard, ElementsAre("1"));
}

TEST_F(ControlsTest, AnOpenListGoesWithItsScreenHoweverThatGoes) {
    // The last ending destroys the screen from within the dropdown's own event, while the tap on
    // the option is still being handled.
    const std::function<void(Node&)> endings[] = {
        [](Node& screen) { screen.SetActive(false); }, [](Node& screen) { screen.Destroy(); },
        [&](Node& screen) {
            const Subscription leaving =
                Widget<Dropdown>("Level").onValueChanged().Subscribe([&] { screen.Destroy(); });
            Tap("Option1");
        }};
    for (const auto& end : endings) {
        ShowDropdown();
        Tap("Level");
        end(NodeNamed("Screen"));
        Frames(1);
        EXPECT_FALSE(m_World.root().Find("Option1"));
        // The next round builds the same names again, so the old nodes must be gone for lookups by
        // name to find the new ones.
        m_World.DestroyScene();
    }
}

} // namespace
} // namespace Engine
