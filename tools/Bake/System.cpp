/*
 * Wraps the operating system for the bake: whole-file reads and writes, sorted listings, child
 * processes and a parallel loop. Failures that it detects surface as Error, with the file or
 * program named where there is one. Run joins the two local helpers: Spawn starts the child on a
 * pipe, and ReadToEnd drains that pipe before the child is reaped.
 */
#include "tools/Bake/System.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <fstream>
#include <future>
#include <thread>

namespace Bake {

namespace {

std::string ReadToEnd(int descriptor) {
    std::string text;
    std::array<char, 4096> buffer{};
    for (ssize_t count = 0; (count = read(descriptor, buffer.data(), buffer.size())) > 0;)
        text.append(buffer.data(), static_cast<size_t>(count));
    return text;
}

/// Starts the command with both of its outputs on `output`. Returns 0 if it cannot be started.
pid_t Spawn(std::vector<std::string> command, int output) {
    // The pointers lead into the strings of `command`, a copy of this call's own, which must
    // outlive the spawn.
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    for (std::string& argument : command) arguments.push_back(argument.data());
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The duplicates lose the pipe's close-on-exec flag, so the child keeps just these two.
    posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output, STDERR_FILENO);
    pid_t child = 0;
    const int failure = posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return failure == 0 ? child : 0;
}

} // namespace

std::string ReadFile(const Path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw Error(fmt::format("{}: cannot be read", file.string()));
    std::string content(file_size(file), '\0');
    stream.read(content.data(), std::ssize(content));
    return content;
}

void WriteFile(const Path& file, std::string_view content) {
    create_directories(file.parent_path());
    std::ofstream stream(file, std::ios::binary);
    // Flushing here brings out a late write error, such as a full disk, which the destructor would
    // swallow.
    if (!stream.write(content.data(), std::ssize(content)).flush())
        throw Error(fmt::format("{}: cannot be written", file.string()));
}

std::vector<Path> ListFiles(const Path& folder, std::string_view extension) {
    std::vector<Path> files;
    if (!is_directory(folder)) return files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && (extension.empty() || entry.path().extension() == extension))
            files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

std::string Run(const std::vector<std::string>& command) {
    std::array<int, 2> ends{};
    if (pipe2(ends.data(), O_CLOEXEC) != 0) throw Error("no pipe could be opened");
    const pid_t child = Spawn(command, ends[1]);
    // While this end stays open, the read below never meets the end of the pipe.
    close(ends[1]);
    std::string printed = ReadToEnd(ends[0]);
    close(ends[0]);
    if (child == 0) throw Error(fmt::format("{} is not installed; ./run installs it", command.front()));

    int status = 0;
    // The raw status is zero only for a normal exit with code 0; a signal also makes it nonzero.
    if (waitpid(child, &status, 0) != child || status != 0)
        throw Error(fmt::format("{} failed: {}", command.front(), printed));
    return printed;
}

void ForEachInParallel(size_t count, const std::function<void(size_t)>& work, unsigned threads) {
    std::atomic<size_t> next = 0;
    const auto drain = [&] {
        // Each index is claimed once; with 3 items and 2 threads, `next` ends at 5.
        for (size_t index = next++; index < count; index = next++) work(index);
    };
    std::vector<std::future<void>> workers(threads > 0 ? threads : std::max(1U, std::thread::hardware_concurrency()));
    for (auto& worker : workers) worker = std::async(std::launch::async, drain);
    // If this rethrows, destroying the remaining futures still waits for their threads, which use
    // these locals.
    for (auto& worker : workers) worker.get();
}

} // namespace Bake
