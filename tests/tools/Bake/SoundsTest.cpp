/*
 * Bakes short tunes and sound recipes in a temporary folder and checks their length, their index
 * and the complaints about faulty sources. BakeOnly replaces the sources with a single file and
 * runs the step for sounds. Further tests call the recipe parser and the wave directly, on waves
 * built by hand whose peaks and loudness can be worked out. Two kinds of peak matter there: the
 * highest sample, and the true peak, which may lie between samples.
 */
#include "tools/Bake/Recipe.h"
#include "tools/Bake/Score.h"
#include "tools/Bake/Steps.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include <cmath>
#include <numbers>

namespace Bake {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

class BakeSoundsTest : public testing::Test {
protected:
    void TearDown() override { remove_all(m_Folder); }

    void BakeOnly(const Path& name, const std::string& source) {
        // Removes the sources of an earlier call, so that a test can go through many faulty files
        // and each complaint comes from its own.
        remove_all(m_Folder / "assets");
        WriteFile(m_Folder / "assets/sounds" / name, source);
        Output output(m_Folder / "baked");
        BakeSounds({m_Folder, m_Cache, output});
    }

    // At 120 quarter notes a minute, a beat lasts half a second and a bar of three beats 1.5
    // seconds.
    const std::string m_Header = "X:1\nT:Test\nM:3/4\nL:1/4\nQ:1/4=120\nK:C\n";
    const Path m_Folder = testing::TempDir() + "orlep-sounds-" + std::to_string(getpid());
    const Cache m_Cache{m_Folder / "cache"};
};

TEST_F(BakeSoundsTest, ATuneLastsExactlyItsBars) {
    // Two bars in each voice make 3 seconds. The bar line after the percent sign belongs to a
    // comment and must not count as a third.
    BakeOnly("music/Waltz.abc", m_Header + "V:1\nCEG | c3 | % a | in a comment\nV:2\nC,3 | G,3 |\n");
    EXPECT_DOUBLE_EQ(OggSeconds(ReadFile(m_Folder / "baked/sounds/Waltz.ogg")), 3);
    EXPECT_THAT(ReadFile(m_Folder / "baked/sounds.json"), HasSubstr("\"BGM\""));
}

TEST_F(BakeSoundsTest, TheTakesOfASoundAreListedUnderItsName) {
    // The second take stands before the sound itself, so the takes must be gathered by name and
    // not by their place in the file. They appear inside Pop's entry, which leaves one entry in
    // the index.
    BakeOnly("effects/a.sfx", "[Pop~2] soft\nwood 0 D5 0.1\n[Pop] soft\nwood 0 C5 0.2\n[Pop~3] soft\nwood 0 E5 0.1\n");
    const auto index = nlohmann::json::parse(ReadFile(m_Folder / "baked/sounds.json"));
    EXPECT_EQ(index.size(), 1);
    EXPECT_EQ(index["Pop"]["file"], "sounds/Pop.ogg");
    EXPECT_EQ(index["Pop"]["seconds"], 0.2);
    EXPECT_EQ(index["Pop"]["takes"], nlohmann::json::parse(R"([{"file": "sounds/Pop~2.ogg", "seconds": 0.1},
                                                                {"file": "sounds/Pop~3.ogg", "seconds": 0.1}])"));
    EXPECT_TRUE(exists(m_Folder / "baked/sounds/Pop~3.ogg"));
}

TEST(Recipe, ASoundMayStandAFewDecibelsOffItsLoudnessWord) {
    // The number is added to the level of the word: normal is -12.5, so -1.5 more gives -14. By
    // the same sum, loud is -8.5 and faint -20.5.
    const std::vector<std::pair<std::string, double>> cases{
        {"[Tap] normal", -12.5}, {"[Tap] normal -1.5", -14}, {"[Tap] loud 1", -7.5}, {"[Tap] faint -2", -22.5}};
    for (const auto& [header, decibels] : cases)
        EXPECT_DOUBLE_EQ(ParseRecipes(header + "\nwood 0 C5 0.1\n").front().decibels, decibels) << header;
}

TEST_F(BakeSoundsTest, ABrokenSourceNamesItsFileAndItsFault) {
    const std::vector<std::array<std::string, 3>> cases{
        {"effects/a.sfx", "[Tick] soft\nkazoo 0 C5 0.1\n", "line 2: 'kazoo' is no voice"},
        {"effects/a.sfx", "[Tick] soft\nwood 0 F5 0.1\n", "line 2"},
        {"effects/a.sfx", "[Tick] soft\nwood 0 C5 0.1 attack=0.2\n", "do not fit"},
        {"effects/a.sfx", "[Tick] soft\nwood 0 C5 0.5 step=1 repeat=20\n", "line 2: the repeats run past"},
        {"effects/a.sfx", "[Tick] soft\nwood 0 C5 0.5 repeat=1e9\n", "line 2: the repeats run past"},
        {"effects/a.sfx", "[Tick] soft\n", "Tick: the sound is silent"},
        {"effects/a.sfx", "[Tick] soft -3\nwood 0 C5 0.1\n", "line 1: '-3' is more than 2 dB off"},
        {"effects/a.sfx", "[Tick] soft -1 dB\nwood 0 C5 0.1\n", "line 1: a recipe begins with"},
        {"effects/a.sfx", "[Tick] soft\nwood 0 C5 0.1\n[Tick] loud\n", "another sound named Tick"},
        {"effects/a.sfx", "[Tick] soft\nwood 0 C5 0.1\n[Tock~2] soft\nwood 0 D5 0.1\n", "Tock~2 is a take of no sound"},
        {"music/a.abc", m_Header + "V:1\nCEG | c3 |\nV:2\nC,3 |\n", "voice 2 has 1 bars"},
        {"music/a.abc", m_Header + "CEG | c2 | CEG | c3 |\n", "Bar"},
        {"music/a.abc", m_Header + "z3 | z3 |\n", "silent"},
        {"music/a.abc", "X:1\nM:3/4\nL:1/4\nQ:1/0=120\nK:C\nCEG | c3 |\n", "'1/0' is no fraction"},
        {"music/a.abc", "X:1\nM:3/4\nL:1/4\nQ:1/4=0\nK:C\nCEG | c3 |\n", "no beats"},
        {"music/a.abc", "X:1\nM:3/4\nL:1/4\nQ:1/4=0.001\nK:C\nCEG | c3 |\n", "tempo is amiss"},
    };
    for (const auto& test : cases) {
        // The path serves twice, as the place to write the source and as text that the complaint
        // must contain.
        EXPECT_THAT([&] { BakeOnly(test[0], test[1]); },
                    ThrowsMessage<Error>(AllOf(HasSubstr(test[0]), HasSubstr(test[2]))));
    }
}

TEST_F(BakeSoundsTest, AClippedSoundIsRefused) {
    Wave wave = Synthesise(ParseRecipes("[Blare] loud\nsine 0 A4 0.5 gain=3\n").front().strokes);
    EXPECT_THAT([&] { wave.SaveOgg(m_Folder / "blare.ogg", m_Cache); }, ThrowsMessage<Error>(HasSubstr("clips")));

    // Asks for far more loudness than the wave has room for, so the levelling has to give way to
    // the limit on peaks.
    wave.Level(0, 0.1);
    EXPECT_NO_THROW(wave.SaveOgg(m_Folder / "blare.ogg", m_Cache)) << "levelling must stop short of clipping";
}

/// A tone at a quarter of the rate whose samples all fall halfway up its slopes, at 0.71 of its peak.
Wave QuarterRateTone(double amplitude, double seconds) {
    Wave wave;
    for (size_t i = 0; i < static_cast<size_t>(seconds * Wave::Rate); ++i)
        wave.samples.push_back(static_cast<float>(amplitude * std::sin(std::numbers::pi * (i / 2.0 + 0.25))));
    return wave;
}

TEST_F(BakeSoundsTest, ASoundWhosePeakFallsBetweenItsSamplesIsRefused) {
    const Wave wave = QuarterRateTone(0.95, 0.5);
    // The highest sample is only 0.95 * 0.707, about 0.67, so a check of samples alone would let
    // this tone pass.
    EXPECT_NEAR(wave.Peak(), 0.95 * std::sqrt(0.5), 1e-3);
    EXPECT_NEAR(wave.TruePeak(), 0.95, 0.02);
    EXPECT_THAT([&] { wave.SaveOgg(m_Folder / "tone.ogg", m_Cache); }, ThrowsMessage<Error>(HasSubstr("true peak")));
}

TEST(Wave, LevellingTurnsALonePeakDownAndLeavesTheRestAtItsLevel) {
    Wave wave = QuarterRateTone(0.1, 1);
    // One sample in the middle of the second rises far above the tone around it. A single gain
    // chosen to suit it would hold the whole tone down.
    wave.samples[Wave::Rate / 2] = 0.8;
    wave.Level(-20, 1);

    EXPECT_LE(wave.TruePeak(), 0.8);
    // The first and the last quarter of the second are measured, well away from the peak, to show
    // that the level is right before it and has recovered after it.
    const Wave before{1, {wave.samples.begin(), wave.samples.begin() + Wave::Rate / 4}};
    const Wave after{1, {wave.samples.end() - Wave::Rate / 4, wave.samples.end()}};
    EXPECT_NEAR(before.Loudness(0.2), -20, 0.1);
    EXPECT_NEAR(after.Loudness(0.2), -20, 0.1);
}

TEST(Wave, WhatRingsPastTheLoopIsHeardAtItsStart) {
    Wave wave{1, {1, 2, 3, 10, 20}};
    // The loop is three samples long. The two beyond it, 10 and 20, are added to the first two: 1
    // + 10, 2 + 20, and 3 stays.
    wave.Loop(3.0 / Wave::Rate);
    EXPECT_THAT(wave.samples, testing::ElementsAre(11, 22, 3));
}

} // namespace
} // namespace Bake
