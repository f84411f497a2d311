#include "engine/Core/Json.h"
#include "engine/Core/Utf8.h"
#include "game/Services/FontManager.h"
#include "platform/Sdl/SdlFonts.h"
#include "tests/content/ContentTest.h"

namespace Orlep {

namespace {

using Engine::Json;

constexpr std::array<const char*, 5> Locales{"en", "ja", "ko", "zh-CN", "zh-TW"};

/// The placeholders and tags of a text. A translation may put them in another order.
std::multiset<std::string> MarkupOf(const std::string& text) {
    std::multiset<std::string> markup;
    for (size_t at = text.find_first_of("{<"); at != std::string::npos; at = text.find_first_of("{<", at + 1)) {
        const size_t end = text.find(text[at] == '{' ? '}' : '>', at);
        if (end != std::string::npos) markup.insert(text.substr(at, end - at + 1));
    }
    return markup;
}

struct Languages : ContentTest {
    /// Calls `check` with the table, the key and the texts of every entry of every string file.
    void ForEachEntry(const std::function<void(std::string_view, const std::string&, const Json&)>& check) {
        for (const std::string& path : assets.List("strings")) {
            const Json file = assets.ReadJson(path);
            for (const auto& [key, entry] : file.members()) {
                SCOPED_TRACE(Engine::Format("assets/{0}, \"{1}\"", path, key));
                check(Engine::Split(path, '/')[1], key, entry);
            }
        }
    }
};

TEST_F(Languages, EveryKeyHasFiveTextsWithTheSameMarkup) {
    ForEachEntry([](std::string_view, const std::string&, const Json& entry) {
        EXPECT_EQ(entry.members().size(), Locales.size());
        for (const char* locale : Locales) {
            EXPECT_NE(entry[locale].asString(), "") << locale;
            EXPECT_EQ(MarkupOf(entry[locale].asString()), MarkupOf(entry["en"].asString())) << locale;
        }
    });
}

// The files of a table are merged, so a second definition would silently replace the first.
TEST_F(Languages, NoKeyIsDefinedTwiceInATable) {
    std::set<std::pair<std::string, std::string>> seen;
    ForEachEntry([&](std::string_view table, const std::string& key, const Json&) {
        EXPECT_TRUE(seen.emplace(table, key).second);
    });
}

TEST_F(Languages, NoSentenceIsLeftInAnotherLanguage) {
    // Names, numbers and short labels can rightly be the same in two languages.
    constexpr size_t Sentence = 30;
    ForEachEntry([](std::string_view, const std::string&, const Json& entry) {
        std::set<std::string> seen;
        for (const char* locale : Locales) {
            const std::string text = entry[locale].asString();
            if (Engine::Utf8::Length(text) >= Sentence) EXPECT_TRUE(seen.insert(text).second) << locale;
        }
    });
}

TEST_F(Languages, TheFontsHaveEveryCharacter) {
    Platform::SdlFonts fonts;
    FontManager manager(loop, fonts, texts);
    for (const char* locale : Locales) {
        manager.ChangeLanguage(locale).Forget();
        ForEachEntry([&](std::string_view, const std::string&, const Json& entry) {
            for (const char32_t character : Engine::Utf8::Decode(entry[locale].asString())) {
                EXPECT_TRUE(character == '\n' || !fonts.Find(character, Engine::FontWeight::Bold).isMissing)
                    << locale << " has no glyph for " << Engine::Utf8::Encode({&character, 1});
            }
        });
    }
}

// Japanese and Chinese set the ellipsis, the quotes and the dashes as their own: Japan's and mainland China's at their
// place in the em, Taiwan's in its middle, and none as the base font's low, narrow Latin forms.
TEST_F(Languages, JapaneseAndChineseDrawTheirSharedPunctuationInTheirOwnFaces) {
    const std::map<std::string, std::string> regions{{"ja", "JP"}, {"zh-CN", "SC"}, {"zh-TW", "TC"}};
    const auto isShared = [](char32_t code) { return code == U'\u00B7' || (code >= U'\u2010' && code <= U'\u205E'); };
    Platform::SdlFonts fonts;
    FontManager manager(loop, fonts, texts);
    int checked = 0;
    for (const auto& [locale, region] : regions) {
        manager.ChangeLanguage(locale).Forget();
        ForEachEntry([&](std::string_view, const std::string&, const Json& entry) {
            for (const char32_t code : Engine::Utf8::Decode(entry[locale].asString())) {
                if (!isShared(code)) continue;
                ++checked;
                EXPECT_EQ(fonts.FamilyOf(fonts.Find(code, Engine::FontWeight::Bold)), "Noto Sans CJK " + region)
                    << locale << " draws " << Engine::Utf8::Encode({&code, 1}) << " from another face";
            }
        });
    }
    EXPECT_GT(checked, 0);
    manager.ChangeLanguage("en").Forget();
    EXPECT_EQ(fonts.FamilyOf(fonts.Find(U'\u2026', Engine::FontWeight::Bold)),
              fonts.FamilyOf(fonts.Find(U'A', Engine::FontWeight::Bold)));
}

} // namespace

} // namespace Orlep
