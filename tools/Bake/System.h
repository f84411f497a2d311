#pragma once

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Bake {

using Path = std::filesystem::path;

/// A fault in a source or a tool. The message is shown to whoever runs the build.
struct Error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::string ReadFile(const Path& file);
void WriteFile(const Path& file, std::string_view content);

/// The files below a folder, sorted. An empty extension lists all; a missing folder has none.
std::vector<Path> ListFiles(const Path& folder, std::string_view extension = {});

/// Runs a program, without a shell, to its end and returns what it printed. Throws with that if it fails.
std::string Run(const std::vector<std::string>& command);

/// Calls `work` for 0 to `count` - 1 on all cores, or on that many threads. The first error is thrown once they have
/// stopped.
void ForEachInParallel(size_t count, const std::function<void(size_t)>& work, unsigned threads = 0);

} // namespace Bake
