/*
 * Reads sound recipes line by line into strokes for the synthesiser. A line that begins with a
 * square bracket opens a recipe, and the layers after it are added to the newest one, so the order
 * of the lines matters. A layer is parsed once into a model stroke, which is then copied for each
 * pitch and each repeat with its start moved on. Errors thrown on the way gain their line number
 * in the outer loop.
 */
#include "tools/Bake/Recipe.h"

#include "tools/Bake/Expression.h"

#include <fmt/core.h>

#include <cmath>
#include <ranges>
#include <sstream>

namespace Bake {

namespace {

// Seconds from the start of the sound: it bounds the start plus the length, not the length alone.
constexpr double LongestStroke = 10;
// Counted over all the layers of one recipe.
constexpr size_t MostStrokes = 1000;
// Keeps both ends of a glide above zero too, which the synthesiser needs because it divides one by
// the other.
constexpr double LowestPitch = 20;
constexpr double HighestPitch = 12000;

double ParseLoudness(const std::string& word) {
    if (word == "faint") return -20.5;
    if (word == "soft") return -16.5;
    if (word == "normal") return -12.5;
    if (word == "loud") return -8.5;
    throw Error(fmt::format("'{}' is not faint, soft, normal or loud", word));
}

/// A few decibels to set a sound apart from the others of its word, less than the step to the next word.
double ParseTrim(const std::string& text) {
    constexpr double MostTrim = 2;
    const double trim = ToNumber(text);
    if (std::abs(trim) > MostTrim) throw Error(fmt::format("'{}' is more than {} dB off the loudness", text, MostTrim));
    return trim;
}

/// Hertz, or a note such as "G5". Only the notes of the game's pentatonic scale have names.
double ParsePitch(std::string_view text) {
    // The place of a letter is its semitone above C, and dots hold the places of the notes without
    // a name. A is at 9, so "A4" gives 16.3516 * 2^(4 + 9/12), about 440 Hz.
    constexpr std::string_view Octave = "C.D.E..G.A..";
    constexpr double C0 = 16.3516;
    // A leading dot must go to the number branch: ".5" would otherwise match the dot at place 1.
    const size_t semitone = text.empty() || text[0] == '.' ? std::string_view::npos : Octave.find(text[0]);
    const double pitch = semitone == std::string_view::npos
                             ? ToNumber(text)
                             : C0 * std::exp2(ToNumber(text.substr(1)) + static_cast<double>(semitone) / Octave.size());
    if (pitch < LowestPitch || pitch > HighestPitch) throw Error(fmt::format("the pitch '{}' is out of range", text));
    return pitch;
}

/// A line of a recipe: one stroke, played at each of its pitches in turn.
struct Layer {
    Stroke stroke;
    // Seconds added to the start after each pitch. At 0 the pitches sound together.
    double step = 0;
    // Rounds through the whole list of pitches. A fraction counts as a further round: 2.5 gives
    // three.
    double repeat = 1;

    void Set(std::string_view option) {
        const size_t equals = option.find('=');
        const std::string_view name = option.substr(0, equals);
        // The map points into this layer, so a parsed value lands straight in its field.
        const std::map<std::string_view, double*> options{
            {"gain", &stroke.gain}, {"attack", &stroke.attack}, {"vibrato", &stroke.vibrato}, {"q", &stroke.sharpness},
            {"step", &step},        {"repeat", &repeat}};
        if (equals == std::string_view::npos || !options.contains(name))
            throw Error(fmt::format("'{}' is no option", option));
        const double value = ToNumber(option.substr(equals + 1));
        if (value <= 0) throw Error(fmt::format("'{}' must be above 0", name));
        *options.at(name) = value;
    }
};

Layer ParseLayer(const std::vector<std::string>& words) {
    constexpr size_t FirstOption = 4;
    if (words.size() < FirstOption) throw Error("a layer needs a voice, a start, pitches and a length");
    if (!IsVoice(words[0])) throw Error(fmt::format("'{}' is no voice", words[0]));

    // The pitches in the third word are left to the caller, which makes a stroke of each.
    Layer layer{{.voice = words[0], .start = ToNumber(words[1]), .length = ToNumber(words[3])}};
    for (const std::string& option : words | std::views::drop(FirstOption)) layer.Set(option);
    // Checked after the options, since the attack may be one of them. The envelope divides by the
    // length less the attack, so that must stay above 0.
    const Stroke& stroke = layer.stroke;
    if (stroke.start < 0 || stroke.length <= stroke.attack || stroke.start + stroke.length > LongestStroke)
        throw Error("the start, the attack and the length do not fit together");
    return layer;
}

void AddLayer(Recipe& recipe, const std::vector<std::string>& words) {
    auto [stroke, step, repeat] = ParseLayer(words);
    // The start runs on from round to round: "C5,E5" from 0 with step=0.1 and repeat=2 starts
    // strokes at 0, 0.1, 0.2 and 0.3.
    for (int round = 0; round < repeat; ++round) {
        for (const auto part : std::views::split(words[2], ',')) {
            const std::string_view glide(part.begin(), part.end());
            const size_t arrow = glide.find('>');
            stroke.fromPitch = ParsePitch(glide.substr(0, arrow));
            // "C5>G5" glides from the first pitch to the second; without an arrow the pitch holds
            // level.
            stroke.toPitch = arrow == std::string_view::npos ? stroke.fromPitch : ParsePitch(glide.substr(arrow + 1));
            // The steps may carry a stroke past the end, and would run on for ever with a repeat beyond reason.
            if (stroke.start + stroke.length > LongestStroke || recipe.strokes.size() >= MostStrokes)
                throw Error(fmt::format("the repeats run past {} seconds or {} strokes", LongestStroke, MostStrokes));
            recipe.strokes.push_back(stroke);
            stroke.start += step;
        }
    }
}

void AddLine(std::vector<Recipe>& recipes, const std::string& line) {
    const std::vector<std::string> words = Words(line);
    if (words.empty()) return;

    if (words[0].starts_with('[')) {
        if (words.size() < 2 || words.size() > 3 || !words[0].ends_with(']'))
            throw Error("a recipe begins with '[NAME] LOUDNESS', and may give decibels more or less");
        // The trim is added to the decibels of the word: "soft" with 1.5 comes to -15.
        const double trim = words.size() == 3 ? ParseTrim(words[2]) : 0;
        recipes.push_back({words[0].substr(1, words[0].size() - 2), {}, ParseLoudness(words[1]) + trim, {}});
    } else {
        if (recipes.empty()) throw Error("this layer belongs to no recipe");
        AddLayer(recipes.back(), words);
    }
    // A heading has just become the last recipe, so its line opens its own text.
    recipes.back().text += line + '\n';
}

} // namespace

std::vector<Recipe> ParseRecipes(const std::string& source) {
    std::vector<Recipe> recipes;
    std::istringstream lines(source);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        try {
            AddLine(recipes, line.substr(0, line.find('#')));
        } catch (const std::exception& error) {
            throw Error(fmt::format("line {}: {}", number, error.what()));
        }
    }
    return recipes;
}

} // namespace Bake
