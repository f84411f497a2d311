/*
 * Gathers the stages of a folder by id, loads each one on demand, and stores single maps back into
 * their text files. Maps are parsed while the folder is read, but boards are built and JSON is
 * parsed only in Load. Errors from below pass through here to gain the name of the file.
 */
#include "tools/StageMaps/StageFolder.h"

#include "engine/Core/Format.h"
#include "game/Puzzle/Stage/PuzzleJson.h"

namespace Orlep::Stages {

namespace {

std::vector<StageMap> ReadMapFile(const Bake::Path& file) {
    try {
        return ReadMaps(Bake::ReadFile(file));
    } catch (const std::exception& error) {
        throw Bake::Error(file.string() + ": " + error.what());
    }
}

} // namespace

std::string StageSource::Name() const {
    return Engine::Format("{0}: stage {1}", file.string(), id);
}

Puzzle::StageData StageSource::Load() const {
    try {
        return map ? BuildStage(*map) : Puzzle::ReadStage(Bake::ReadFile(file));
    } catch (const std::exception& error) {
        throw Bake::Error(Name() + ": " + error.what());
    }
}

std::vector<StageSource> ReadStageFolder(const Bake::Path& folder) {
    std::map<int, StageSource> byId;
    for (const Bake::Path& file : Bake::ListFiles(folder, ".txt")) {
        for (const StageMap& map : ReadMapFile(file)) {
            // The source takes its own copy of the map, as the list from ReadMapFile ends with the
            // loop.
            const auto [entry, isNew] = byId.try_emplace(map.id, StageSource{map.id, file, map});
            if (!isNew) throw Bake::Error(entry->second.Name() + " comes again in " + file.string());
        }
    }
    for (const Bake::Path& file : Bake::ListFiles(folder, ".json")) {
        const std::optional<int> id = Engine::ParseInt(file.stem().string());
        if (!id) throw Bake::Error(file.string() + ": a stage file is named by its id");
        // Assignment replaces a map with this id, so the JSON files must come after the text
        // files.
        byId[*id] = {*id, file, std::nullopt};
    }

    std::vector<StageSource> sources;
    sources.reserve(byId.size());
    for (auto& [id, source] : byId) sources.push_back(std::move(source));
    return sources;
}

void StoreMap(const Bake::Path& file, const StageMap& map) {
    // The whole file is parsed before anything is written, so a file with an error throws and
    // stays as it was.
    std::vector<StageMap> maps = exists(file) ? ReadMapFile(file) : std::vector<StageMap>();
    std::erase_if(maps, [&](const StageMap& other) { return other.id == map.id; });
    maps.push_back(map);
    std::ranges::sort(maps, {}, &StageMap::id);
    Bake::WriteFile(file, WriteMaps(maps));
}

} // namespace Orlep::Stages
