/*
 * Checks the value helpers at their edges: text formatting and parsing, JSON, UTF-8, calendar time
 * and seeded random numbers. The tests share no state. They compare results with literals or
 * expect a refusal, which is a false result from ParseInt and UtcTime::Parse and a JsonError from
 * Json.
 */
#include "engine/Core/Format.h"
#include "engine/Core/Json.h"
#include "engine/Core/Random.h"
#include "engine/Core/Time.h"
#include "engine/Core/Utf8.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(Format, FillsPlaceholdersInEveryStyle) {
    // {3} has no argument and stays as written, while doubled braces become single ones.
    EXPECT_EQ(Format("{1}:{0:00} {{{2}}} {3}", 5, "a", true), "a:05 {True} {3}");
    EXPECT_EQ(Format("{0:D6} {1:D3} {2:N0} {3:N0} {4:F1} {5}", 42, -7, -1234567, 999, 1.26, 0.1f),
              "000042 -007 -1,234,567 999 1.3 0.1");
    for (const char* bad : {"", "1x", "1.0", "2147483648", "+-1"}) EXPECT_FALSE(ParseInt(bad)) << bad;
    EXPECT_EQ(ParseInt(" +12 "), 12);
}

TEST(Json, RoundTripsInOrder) {
    // z comes before a and 3.0 keeps its point, so sorting the keys or shortening the numbers
    // would fail here.
    const std::string text = R"({"z":[1,-2.5,3.0,null,true],"a":{"飴":"\"\n\u0001😀"},"e":[]})";
    EXPECT_EQ(Json::Parse(text).Dump(), text);
    EXPECT_EQ(Json::Parse(Json::Parse(text).Dump(2)), Json::Parse(text));
    EXPECT_EQ(Json::Object({{"f", 0.1f}}).Dump(), R"({"f":0.1})");
}

TEST(Json, WritesBrokenBytesAsReplacementsAndTheWidestNumbers) {
    // C0 80 is an overlong pair and E9 lacks its continuation: three broken bytes give two
    // replacements, and the z after them survives.
    EXPECT_EQ(Json("plain \x01\t\xC0\x80\xE9z\"\\飴").Dump(), "\"plain \\u0001\\t\uFFFD\uFFFDz\\\"\\\\飴\"");
    EXPECT_EQ(Json::Array({INT64_MIN, INT64_MAX, 0}).Dump(), "[-9223372036854775808,9223372036854775807,0]");
}

TEST(Json, ForgivesAbsenceButRefusesBadInput) {
    const Json json = Json::Parse(R"({"big":4294967296,"text":"1"})");
    EXPECT_EQ(json["none"]["deeper"].asInt(4), 4);
    EXPECT_THROW(json["big"].asInt(), JsonError);
    EXPECT_THROW(json["text"].asInt(), JsonError);
    // A million open brackets must end in an error, not in a stack used up by nesting.
    for (const std::string& bad : {std::string(), std::string("{} x"), std::string(1'000'000, '[')})
        EXPECT_THROW(Json::Parse(bad), JsonError);
}

TEST(Utf8, CountsCharactersAndReplacesBrokenBytes) {
    EXPECT_EQ(Utf8::Prefix("aé飴😀z", 4), "aé飴😀");
    EXPECT_EQ(Utf8::Utf16Length("aé飴😀"), 5u);
    EXPECT_EQ(Utf8::Encode(Utf8::Decode("é\xC0\x80\xE9z")), "é\uFFFD\uFFFDz");
}

TEST(Time, SpansTheWholeCalendarAndStopsAtItsEnds) {
    constexpr std::string_view Pattern = "yyyy-MM-dd'T'HH:mm:ss'Z'";
    EXPECT_EQ((UtcTime() - 1h).ToString(Pattern), "0001-01-01T00:00:00Z");
    EXPECT_EQ((UtcTime::Max() + TimeSpan::max()).ToString(Pattern), "9999-12-31T23:59:59Z");
    EXPECT_EQ(UtcTime::Parse("2024-02-29T05:00:01Z", Pattern), UtcTime(2024, 2, 28, 5) + 24h + 1s);
    // No leap day in 2025, an hour of 24, a missing Z, and a plus sign that ParseInt would take
    // but a date must not.
    for (const char* bad :
         {"2025-02-29T05:00:00Z", "2025-01-01T24:00:00Z", "2025-01-01T05:00:00", "2025-+1-01T05:00:00Z"})
        EXPECT_FALSE(UtcTime::Parse(bad, Pattern)) << bad;
}

// Recorded games depend on these very numbers.
TEST(Random, ASeedGivesTheSameNumbersEverywhere) {
    Random random(0);
    EXPECT_EQ(random.NewGuid().ToHyphenatedString(), "99ec5f36-cb75-f2b4-bf6e-1f784956452a");
    EXPECT_EQ(random.Range(3, 3), 3);
}

} // namespace
} // namespace Engine
