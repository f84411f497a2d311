#include "engine/Ui/TextLayout.h"

#include "engine/Core/Utf8.h"
#include "engine/Services/EvenFonts.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

constexpr float Open = TextLayout::Unbounded;

TextLayout LayOut(std::string_view text, const TextFormat& format, Vec2 box) {
    EvenFonts fonts;
    return LayOutText(ParseRichText(text), format, box, fonts);
}

/// The text with a bar wherever a new line begins.
std::string Lines(std::string_view text, float ems, TextAlign align = TextAlign::Start, bool evensLines = false) {
    const TextLayout layout = LayOut(text, {.size = 10, .align = align, .evensLines = evensLines}, {ems * 10, Open});
    std::string lines;
    float baseline = layout.characters.front().pen.y;
    for (const PlacedCharacter& character : layout.characters) {
        if (std::exchange(baseline, character.pen.y) != character.pen.y) lines += '|';
        if (character.glyph.code != 0) Utf8::Append(lines, character.glyph.code);
    }
    return lines;
}

/// A text, the width of its box in ems, and its lines as `Lines` gives them.
struct LinesCase {
    const char* text;
    float ems;
    const char* lines;
};

TEST(TextLayout, BreaksLinesAsEachLanguageDoes) {
    const LinesCase cases[] = {
        {"one two three", 4, "one two |three"},
        {"one two", 3.5f, "one two"},
        {"a\nb<br>c", 9, "a|b|c"},
        {"I don’t", 3, "I |don’t"},
        {"unbreakable", 3, "unbrea|kable"},
        {"おかしです。はい", 5, "おかしで|す。はい"},
        {"あまいチョコ", 4, "あまい|チョコ"},
        {"あついコーヒー", 4, "あつい|コーヒー"},
        {"次のステージへ", 5, "次の|ステージへ"},
        {"带上100枚", 4, "带上|100枚"},
        {"今天有「糖果」", 4, "今天有|「糖果」"},
        {"오늘의 간식입니다", 6, "오늘의 |간식입니다"},
        {"가격은 100코인", 6, "가격은 |100코인"},
    };
    for (const auto& [text, ems, lines] : cases) EXPECT_EQ(Lines(text, ems), lines);
}

TEST(TextLayout, EvensOutCentredLinesAndBreaksThemBetweenPhrases) {
    EXPECT_EQ(Lines("aa bb cc dd", 4.5f), "aa bb cc |dd");
    EXPECT_EQ(Lines("aa bb cc dd", 4.5f, TextAlign::Center), "aa bb |cc dd");
    const char* const message = "接続を確認して、もう一度お試しください。";
    EXPECT_EQ(Lines(message, 15), "接続を確認して、もう一度お試し|ください。");
    EXPECT_EQ(Lines(message, 15, TextAlign::Center), "接続を確認して、|もう一度お試しください。");
    EXPECT_EQ(Lines("开门了。带上金币吧", 7, TextAlign::Center), "开门了。|带上金币吧");
    // Nor does a word's last kana open a line alone before its stop, even when evened out.
    EXPECT_EQ(Lines("おかしです。はい", 5), "おかしで|す。はい");
    EXPECT_EQ(Lines("おかしです。はい", 5, TextAlign::Center), "おかし|です。はい");
    EXPECT_EQ(Lines("金庫はアイテムだけ。五回まで", 7, TextAlign::Center), "金庫は|アイテムだけ。|五回まで");
    EXPECT_EQ(Lines("弓矢は横1列を射ぬきます。手数は減りません。", 14, TextAlign::Center),
              "弓矢は横1列を射ぬきます。|手数は減りません。");
    // Not at the cost of a line.
    EXPECT_EQ(Lines("はい、おかしをたくさんどうぞ", 8, TextAlign::Center), "はい、おかしを|たくさんどうぞ");
}

TEST(TextLayout, BreaksCentredJapaneseBetweenPhrasesWhereItHasNoPause) {
    // Task cards and messages as the game shows them, their phrases kept whole; a particle or an ending goes with the
    // word before it, and a polite お with the word after it.
    const LinesCase cases[] = {
        {"電柱のかげの女の子", 7.5f, "電柱のかげの|女の子"},
        {"ガチャのおもちゃ集め", 7.5f, "ガチャの|おもちゃ集め"},
        {"アカウントを削除しました。", 9, "アカウントを|削除しました。"},
        {"ハートを全回復します。", 9, "ハートを|全回復します。"},
        {"ゲームを終了しますか？\nまた遊びに来てくださいね。", 9,
         "ゲームを|終了しますか？|また遊びに|来てくださいね。"},
        {"五歳のお客さま", 6.5f, "五歳の|お客さま"},
        {"動画を見てコンティニュー", 9, "動画を見て|コンティニュー"},
        {"それ以来、レジを一枚も狂わせたことがない。この町への転勤も、自分で願い出た。", 15,
         "それ以来、レジを一枚も|狂わせたことがない。この町への|転勤も、自分で願い出た。"},
    };
    for (const auto& [text, ems, lines] : cases) EXPECT_EQ(Lines(text, ems, TextAlign::Center), lines) << text;
    // Never at the cost of a line that holds one kana alone, as a particle between a quote and a verb would.
    EXPECT_EQ(Lines("太って見える」と主張している。", 7, TextAlign::Center), "太って見える」|と主張して|いる。");
    EXPECT_EQ(Lines("丸いからだと思ってた。", 5, TextAlign::Center), "丸いから|だと思っ|てた。");
    // Text aligned to a side still breaks as late as it can.
    EXPECT_EQ(Lines("電柱のかげの女の子", 8), "電柱のかげの女の|子");
}

TEST(TextLayout, EvensOutTheLinesOfAnyAlignmentThatAsks) {
    // A line of speech, which would otherwise leave its last word and stop alone.
    const char* const speech = "第五天了。星期一她还在两根电线杆以外呢。";
    EXPECT_EQ(Lines(speech, 19), "第五天了。星期一她还在两根电线杆以外|呢。");
    EXPECT_EQ(Lines(speech, 19, TextAlign::Start, true), "第五天了。|星期一她还在两根电线杆以外呢。");
    EXPECT_EQ(Lines("aa bb cc dd", 4.5f, TextAlign::End, true), "aa bb |cc dd");
    // Nor at its last pause, where that would leave a character or two alone.
    EXPECT_EQ(Lines("我一直没敢拆。……我是说，他。", 13.5f, TextAlign::Start, true), "我一直没敢拆。……|我是说，他。");
}

TEST(TextLayout, BreaksMarkedPhrasesOnlyBetweenThemAndNeverShowsTheMarks) {
    // The zero-width spaces stand where the bake found phrases.
    const char* const marked = "ハッカひとつじゃ\u200Bなかった。\u200Bぼくが\u200B見分けが\u200Bつかないよ。";
    EXPECT_EQ(WithoutTags(ParseRichText(marked)), "ハッカひとつじゃなかった。ぼくが見分けがつかないよ。");
    EXPECT_EQ(Lines("ハッカひとつじゃなかった。ぼくが見分けがつかないよ。", 15),
              "ハッカひとつじゃなかった。ぼく|が見分けがつかないよ。");
    EXPECT_EQ(Lines(marked, 15), "ハッカひとつじゃなかった。|ぼくが見分けがつかないよ。");
    EXPECT_EQ(Lines(marked, 10), "ハッカひとつじゃ|なかった。ぼくが|見分けがつかないよ。");
    // A phrase wider than the line breaks where it may.
    EXPECT_EQ(Lines("ハッカひとつじゃ\u200Bなかった。", 5), "ハッカひと|つじゃ|なかった。");
}

TEST(TextLayout, EvensOutLinesUntilNoWordIsLeftAlone) {
    EXPECT_EQ(Lines("It was a management decision.", 10.5f, TextAlign::Start, true), "It was a |management decision.");
    EXPECT_EQ(Lines("It was a management decision.", 10.5f), "It was a management |decision.");
}

TEST(TextLayout, ShrinksRatherThanSplitAWordAndReportsWhatCannotFit) {
    const TextFormat format{.size = 40, .minSize = 20};
    const TextLayout shrunk = LayOut("wonderfull", format, {150, 500});
    EXPECT_EQ(shrunk.lineCount, 1);
    EXPECT_NEAR(shrunk.size, 29, 1);
    EXPECT_FALSE(shrunk.overflows);

    const TextLayout hopeless = LayOut("far too many words for this", format, {100, 30});
    EXPECT_EQ(hopeless.size, 20);
    EXPECT_TRUE(hopeless.overflows);
}

TEST(RichText, AppliesNestedTagsAndKeepsWhatIsNoTag) {
    const auto text = ParseRichText("<color=#FF0000>a<color=#00FF0080><s>b</s></color>c</color><size=50%>d");
    ASSERT_EQ(WithoutTags(text), "abcd");
    EXPECT_EQ(text[0].color, Color::FromRgb(0xFF0000));
    EXPECT_EQ(text[1].color, Color::FromRgb(0x00FF00, 128 / 255.0f));
    EXPECT_EQ(text[2].color, text[0].color);
    EXPECT_TRUE(text[1].isStruck && !text[2].isStruck);
    EXPECT_FALSE(text[3].color);
    EXPECT_EQ(text[3].scale, 0.5f);

    for (const char* plain : {"1 < 2 > 0", "<color=#12>", "<size=0%>", "<sprite=>", "<", "<>"})
        EXPECT_EQ(WithoutTags(ParseRichText(plain)), plain);
}

} // namespace
} // namespace Engine
