/*
 * Checks where Japanese and Chinese texts may be broken into phrases. Phrases runs a text through
 * MarkPhrases with a segmenter and shows the marks as bars, so that an expected value reads as the
 * text with its breaks. Japanese is the default segmenter; the Chinese ones are made in each test,
 * for simplified or traditional script. An environment set up before the tests points MeCab's
 * settings at a folder that is not a dictionary.
 */
#include "tools/Bake/Phrases.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <fstream>

namespace Bake {
namespace {

/// The machine's default dictionary, which may be another or none, changes no phrase: the bake reads IPADIC's.
class AnotherDefaultDictionary : public testing::Environment {
public:
    void SetUp() override {
        // The unnamed stream closes at the end of its statement, so the settings are on disk
        // before the variable names them.
        const std::string settings = testing::TempDir() + "/mecabrc";
        std::ofstream(settings) << "dicdir = " << testing::TempDir() << "/no-dictionary\n";
        setenv("MECABRC", settings.c_str(), 1);
    }
};
// Initialised before main runs, which registers the environment in time for the first test.
// GoogleTest owns the object and deletes it.
testing::Environment* const anotherDefault = testing::AddGlobalTestEnvironment(new AnotherDefaultDictionary);

/// The marks shown as bars.
std::string Phrases(std::string_view text, const Segmenter& segment = JapanesePhraseStarts) {
    std::string marked = MarkPhrases(text, segment);
    // The search goes on from the bar just written, which is not itself a mark, so the loop moves
    // forward. A text without marks comes back as it was.
    for (std::size_t at = marked.find(PhraseMark); at != std::string::npos; at = marked.find(PhraseMark, at))
        marked.replace(at, PhraseMark.size(), "|");
    return marked;
}

TEST(JapanesePhrases, KeepEachWordWithItsParticlesAndEndings) {
    const std::pair<const char*, const char*> cases[] = {
        {"ハッカひとつじゃなかった。", "ハッカひとつじゃなかった。"},
        {"あれはビーだまではありません。", "あれは|ビーだまでは|ありません。"},
        {"ぼくが見分けがつかないよ。", "ぼくが|見分けが|つかないよ。"},
        {"「ヒナ。」と言った。", "「ヒナ。」と|言った。"},
        {"お店はわからない。", "お店は|わからない。"},
        {"……おばあちゃん、なに？", "……|おばあちゃん、|なに？"},
        {"いい線だねえ。さ、五時だよ。", "いい|線だねえ。|さ、|五時だよ。"},
    };
    for (const auto& [text, phrases] : cases) EXPECT_EQ(Phrases(text), phrases) << text;
}

TEST(JapanesePhrases, LeaveTagsAndPlaceholdersWhole) {
    // A break falls after an opening tag and after a closing one, next to the visible words. None
    // is added after a line break, which already divides the text.
    EXPECT_EQ(Phrases("向いている<color=#C62838>1列</color>をまとめて消します"),
              "向いている<color=#C62838>|1列</color>を|まとめて|消します");
    EXPECT_EQ(Phrases("<color=#C62838>{0}コイン</color><sprite=Icon_Coin>で「好きなもの」を"),
              "<color=#C62838>{0}コイン</color><sprite=Icon_Coin>で|「好きなもの」を");
    EXPECT_EQ(Phrases("セーブデータは\n新しいバージョンで"), "セーブデータは\n新しい|バージョンで");
    EXPECT_EQ(Phrases("Orlep"), "Orlep");
}

TEST(ChinesePhrases, KeepTheWordsThatTheDictionaryKnows) {
    const Cache cache(testing::TempDir() + "/chinese-phrases");
    const Segmenter simplified = ChineseWordStarts(std::filesystem::current_path(), cache, false);
    const Segmenter traditional = ChineseWordStarts(std::filesystem::current_path(), cache, true);
    // Unlike in the Japanese phrases, closing punctuation stands by itself here, while a number
    // stays with its measure word.
    EXPECT_EQ(Phrases("有个人已经走过三趟了。", simplified), "有|个人|已经|走过|三趟|了|。");
    EXPECT_EQ(Phrases("只是作者似乎并不认识<color=#C62838>这位</color>皇帝。", simplified),
              "只是|作者|似乎|并|不|认识<color=#C62838>|这位</color>|皇帝|。");
    EXPECT_EQ(Phrases("有個人已經走過三趟了。", traditional), "有|個人|已經|走過|三趟|了|。");
}

TEST(ChinesePhrases, KeepTheGamesOwnTermsAndNamesWhole) {
    const Cache cache(testing::TempDir() + "/chinese-phrases");
    // The last argument lists names to keep whole, written in the script of that segmenter. Other
    // terms expected below, such as 護盾 and 柑仔店, are not passed, so the segmenter must know them by
    // itself.
    const Segmenter simplified = ChineseWordStarts(std::filesystem::current_path(), cache, false, {"阳菜", "托贝利"});
    const Segmenter traditional = ChineseWordStarts(std::filesystem::current_path(), cache, true, {"陽菜", "托貝利"});
    EXPECT_EQ(Phrases("煙火能擊中整個直排，護盾保住連勝。", traditional),
              "煙火|能|擊中|整個|直排|，|護盾|保住|連勝|。");
    EXPECT_EQ(Phrases("陽菜和托貝利在柑仔店。", traditional), "陽菜|和|托貝利|在|柑仔店|。");
    EXPECT_EQ(Phrases("阳菜和托贝利在糖果铺。", simplified), "阳菜|和|托贝利|在|糖果铺|。");
}

} // namespace
} // namespace Bake
