/*
 * Turns scores and effect recipes into Ogg files and an index of them. FindSounds lists the sounds
 * without rendering them; Encode then runs in parallel and calls a sound's `render` only if the
 * cache has no file for its key. The index is built afterwards on one thread, first from the main
 * sounds and then from their further takes.
 */
#include "tools/Bake/Recipe.h"
#include "tools/Bake/Score.h"
#include "tools/Bake/Steps.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <cmath>

namespace Bake {

namespace {

/// Part of every cache key. Raise it when the same source should sound different.
constexpr std::string_view Revision = "sound 3";

constexpr double MusicDecibels = -20.5;
constexpr double JingleDecibels = -12.5;
/// "PZL_222~2" is the second take of PZL_222: the game plays a sound's takes in turn, under the sound's name.
constexpr char TakeMark = '~';
/// The ear judges a short sound by about this many seconds of it.
constexpr double EffectWindow = 0.08;
constexpr double JingleWindow = 0.4;

// A sound yet to be made. `source` stands for its content in the cache key, so whatever `render`
// draws from the source file should show in it.
struct Sound {
    std::string name;
    std::string label;
    Path file;
    std::string source;
    std::function<Wave()> render;
};

Sound Music(const Path& file, const Cache& cache) {
    const std::string score = ReadFile(file);
    // The lambda runs later, on a worker thread, so it owns copies of the path and score; only the
    // cache is held by reference and must outlive the sound. The level is measured over the whole
    // length of the score.
    return {file.stem().string(), "BGM", file, score, [file, score, &cache] {
                const double seconds = ScoreSeconds(score);
                Wave wave = Perform(file, cache);
                wave.Loop(seconds);
                wave.Level(MusicDecibels, seconds);
                return wave;
            }};
}

Sound Jingle(const Path& file, const Cache& cache) {
    return {file.stem().string(), "SE", file, ReadFile(file), [file, &cache] {
                Wave wave = Perform(file, cache);
                wave.TrimTail();
                wave.Level(JingleDecibels, JingleWindow);
                return wave;
            }};
}

Sound Effect(const Path& file, const Recipe& recipe) {
    // Copies the recipe, because the vector that it comes from is gone before `render` is called.
    // Keying on the recipe's own text leaves the other effects of the file cached when one is
    // edited.
    return {recipe.name, "SE", file, recipe.text, [recipe] {
                Wave wave = Synthesise(recipe.strokes);
                wave.Level(recipe.decibels, EffectWindow);
                return wave;
            }};
}

std::vector<Recipe> ReadRecipes(const Path& file) {
    try {
        return ParseRecipes(ReadFile(file));
    } catch (const Error& error) {
        throw Error(fmt::format("{}: {}", file.string(), error.what()));
    }
}

std::vector<Sound> FindSounds(const Job& job) {
    const Path folder = job.source / "assets/sounds";
    std::vector<Sound> sounds;
    for (const Path& file : ListFiles(folder / "music", ".abc")) sounds.push_back(Music(file, job.cache));
    for (const Path& file : ListFiles(folder / "jingles", ".abc")) sounds.push_back(Jingle(file, job.cache));
    for (const Path& file : ListFiles(folder / "effects", ".sfx")) {
        for (const Recipe& recipe : ReadRecipes(file)) sounds.push_back(Effect(file, recipe));
    }

    // Names become file names and index keys, so they must differ across all three folders, not
    // just within one.
    std::set<std::string> names;
    for (const Sound& sound : sounds) {
        if (!names.insert(sound.name).second)
            throw Error(fmt::format("{}: there is another sound named {}", sound.file.string(), sound.name));
    }
    return sounds;
}

std::string Encode(const Sound& sound, const Cache& cache) {
    try {
        // The label keeps a piece of music apart from a jingle with the same score, which is
        // trimmed and levelled differently.
        const std::string key = fmt::format("{}\n{}\n{}", Revision, sound.label, sound.source);
        return ReadFile(cache.Get(key, ".ogg", [&](const Path& ogg) { sound.render().SaveOgg(ogg, cache); }));
    } catch (const std::exception& error) {
        throw Error(fmt::format("{}: {}: {}", sound.file.string(), sound.name, error.what()));
    }
}

std::string FileOf(const Sound& sound) {
    return fmt::format("sounds/{}.ogg", sound.name);
}

nlohmann::json Clip(const Sound& sound, std::string_view ogg) {
    // Measures the encoded file, since a sound from the cache has no wave to ask. Rounds to
    // milliseconds: 1.23456 becomes 1.235.
    return {{"file", FileOf(sound)}, {"seconds", std::round(OggSeconds(ogg) * 1000) / 1000}};
}

} // namespace

void BakeSounds(const Job& job) {
    const std::vector<Sound> sounds = FindSounds(job);
    std::vector<std::string> encoded(sounds.size());
    // Each call writes only its own element of a vector that is already full size, so no lock is
    // needed.
    ForEachInParallel(sounds.size(), [&](size_t i) { encoded[i] = Encode(sounds[i], job.cache); });

    auto index = nlohmann::json::object();
    // Takes wait for a second pass, because a take may be listed before its main sound, whose
    // assignment to the index would then wipe it out.
    std::vector<size_t> takes;
    for (size_t i = 0; i < sounds.size(); ++i) {
        job.output.Put(FileOf(sounds[i]), encoded[i]);
        if (sounds[i].name.find(TakeMark) != std::string::npos) {
            takes.push_back(i);
        } else {
            index[sounds[i].name] = Clip(sounds[i], encoded[i]);
            index[sounds[i].name]["label"] = sounds[i].label;
        }
    }
    for (const size_t i : takes) {
        const std::string name = sounds[i].name.substr(0, sounds[i].name.find(TakeMark));
        // Without this check, `index[name]` would quietly create an entry that has takes but no
        // file of its own.
        if (!index.contains(name))
            throw Error(fmt::format("{}: {} is a take of no sound", sounds[i].file.string(), sounds[i].name));
        index[name]["takes"].push_back(Clip(sounds[i], encoded[i]));
    }
    job.output.Put("sounds.json", index.dump(1));
    job.output.RemoveStale("sounds");
}

} // namespace Bake
