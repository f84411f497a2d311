#include "platform/Local/ConsoleLog.h"
#include "tools/Drive/Commands.h"
#include "tools/Drive/Driver.h"

#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>
#include <unistd.h>

namespace {

constexpr int HighestFrameRate = 1000;

void AddOptions(CLI::App& parser, Orlep::DriveOptions& options, std::string& scriptFile) {
    // Validators without descriptions, which would otherwise be added to the placeholders of the help.
    parser.add_option("--fps", options.fps, "Frames in a second of game time, up to 1000 (default: 60)")
        ->type_name("N")
        ->check(CLI::Range(1, HighestFrameRate).description(""));
    parser.add_option("--overlay", options.overlay, "Its files stand in for the assets of the same name")
        ->type_name("DIR")
        ->check(CLI::ExistingDirectory.description(""));
    parser.add_flag_function(
        "--flush", [&](std::int64_t) { options.writes = Orlep::DriveOptions::Writes::Behind; },
        "The player's files are flushed to the disk on a thread of their own, as a window's are");
    // Checked only after parsing, so that a misspelt option is named as such rather than its value as the script.
    parser.add_option("script", scriptFile, "The commands (default: standard input)");
    parser.footer(Orlep::DescribeCommands());
}

/// Stops at the first command that fails, unless somebody is typing them.
bool RunScript(Orlep::Driver& driver, std::istream& script, bool interactive) {
    bool succeeded = true;
    int number = 0;
    for (std::string line; (succeeded || interactive) && std::getline(script, line);) {
        ++number;
        try {
            if (const auto output = Orlep::RunCommand(driver, line)) std::cout << *output << std::endl;
        } catch (const Orlep::DriveError& error) {
            std::cerr << "orlep-drive: line " << number << ": " << error.what() << '\n';
            succeeded = false;
        }
    }
    return succeeded;
}

bool Drive(const Orlep::DriveOptions& options, const std::string& scriptFile) {
    std::ifstream file(scriptFile);
    if (!scriptFile.empty() && !file) throw std::runtime_error("Cannot read the script " + scriptFile);
    Platform::ConsoleLog console(options.verbose ? Engine::LogLevel::Debug : Engine::LogLevel::Warning);
    Orlep::Driver driver(options);
    driver.log().EchoTo(console);

    const bool succeeded = scriptFile.empty() ? RunScript(driver, std::cin, ::isatty(STDIN_FILENO) != 0)
                                              : RunScript(driver, file, /*interactive=*/false);
    // The game starts with the first command that needs it; one that cannot start fails an empty script too.
    if (succeeded && driver.startCount() == 0) driver.Frames();
    driver.Stop();
    return succeeded && driver.log().errors().empty();
}

} // namespace

int main(int argc, char** argv) {
    Orlep::DriveOptions options;
    std::string scriptFile;
    const auto status = Orlep::ParseCommandLine(argc, argv, "Runs the game without a window, from a script.", options,
                                                [&](CLI::App& parser) { AddOptions(parser, options, scriptFile); });
    if (status) return *status;
    try {
        return Drive(options, scriptFile) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        std::cerr << "orlep-drive: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
