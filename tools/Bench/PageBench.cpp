#include "engine/Services/FolderAssets.h"
#include "platform/Sdl/AtlasPages.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace Orlep {
namespace {

/// Every page that the build made ready, at each of its levels, loaded one after another as a loading thread loads
/// it: read from its file, unpacked and checked. "ms_per_page" is the mean wall-clock time of one.
void PageLoads(benchmark::State& state) {
    const Engine::FolderAssets assets(Engine::BakedFolder());
    std::vector<std::pair<std::string, int>> pages;
    for (const auto& entry : std::filesystem::directory_iterator(Platform::PageFiles::Folder())) {
        const std::string name = entry.path().stem().string();
        const auto at = name.rfind('@');
        if (entry.path().extension() == ".pixels" && at != std::string::npos)
            pages.emplace_back("atlases/" + name.substr(0, at) + ".png", std::stoi(name.substr(at + 1)));
    }
    const Platform::AtlasPages loader(assets);
    std::size_t bytes = 0;
    const auto started = std::chrono::steady_clock::now();
    for ([[maybe_unused]] const auto iteration : state)
        for (const auto& [path, level] : pages) {
            const Platform::Bitmap bitmap = loader.ReadElsewhere(path, level).get();
            bytes += bitmap.pixels.size() * sizeof(std::uint32_t);
        }
    const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - started;
    state.counters["pages"] = double(pages.size());
    state.counters["ms_per_page"] = spent.count() / double(state.iterations()) / double(pages.size());
    state.SetBytesProcessed(std::int64_t(bytes));
}
BENCHMARK(PageLoads)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace Orlep
