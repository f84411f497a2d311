// Any preferences file is read or set aside with a warning, and what was read is written so that it reads the same.

#include "engine/Core/Log.h"
#include "engine/Services/MemoryFileSystem.h"
#include "platform/Local/FilePreferences.h"

#include <cstdlib>

using namespace Engine;

namespace {

constexpr const char* Path = "preferences.json";

struct CountingLog : ILog {
    void Write(LogLevel, std::string_view) override { ++lines; }
    int lines = 0;
};

/// Stores whatever was read, through a change and its undoing.
std::string Rewritten(MemoryFileSystem& files, ILog& log) {
    Platform::FilePreferences preferences(files, Path, log);
    const int touched = preferences.GetInt("Touched");
    preferences.SetInt("Touched", touched + 1);
    preferences.SetInt("Touched", touched);
    return files.Read(Path);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    MemoryFileSystem files;
    files.Write(Path, {reinterpret_cast<const char*>(data), size});
    CountingLog log;
    const std::string first = Rewritten(files, log);

    CountingLog quiet;
    if (Rewritten(files, quiet) != first || quiet.lines != 0) std::abort();
    return 0;
}
