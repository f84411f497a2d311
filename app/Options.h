#pragma once

#include "platform/Sdl/WindowSize.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace CLI {
class App;
}

namespace Orlep {

/// In the data folder.
inline constexpr const char* DefaultBackendFile = "backend.sqlite";

/// What the game and the driver both take on the command line. An empty text stands for the default.
struct Options {
    std::string dataDir;
    std::string backend;
    std::string settings;
    std::string scene = "Title";
    std::string language;
    std::optional<Platform::WindowSize> window;
    bool offline = false;
    bool developer = false;
    bool verbose = false;
    std::optional<std::uint64_t> seed;
};

/// Fills in the options, and those that `addOwn` declares. When the program should stop instead, because help was
/// asked for or an option is wrong, this has said so and gives the exit status.
std::optional<int> ParseCommandLine(int argc, char** argv, const std::string& description, Options& options,
                                    const std::function<void(CLI::App&)>& addOwn = {});

} // namespace Orlep
