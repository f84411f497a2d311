/*
 * Turns the command line into one call of a command function. Run registers a subcommand for each
 * job, all writing into a single Options object, and parsing then fires the callback of the chosen
 * one, which leaves its result in a flag that becomes the exit code. Exceptions thrown by a
 * command pass through Run to main, which prints them and returns 1.
 */
#include "tools/Stages/Commands.h"

#include <CLI/CLI.hpp>

namespace {

using namespace Orlep::Stages;

/// Programs lie in "bin", beside the baked assets.
Bake::Path DefaultBakedFolder() {
    // The link leads to the running program; the first parent_path drops its file name, the second
    // drops "bin", so /x/bin/tool gives /x/baked. It throws if the link cannot be read.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "baked";
}

int Run(int argc, char** argv) {
    CLI::App app("Checks, plays, tunes, generates and draws the stages. See docs/stages.md.");
    app.require_subcommand(1);
    Options options{.baked = DefaultBakedFolder()};
    bool succeeded = false;

    const auto addCommand = [&](const char* name, const char* summary, bool (*run)(const Options&)) {
        CLI::App* command = app.add_subcommand(name, summary);
        // The callback fires during the parse below, after addCommand has returned. So run is
        // copied, while options and succeeded are references to Run's own variables, which still
        // live then.
        command->callback([&, run] { succeeded = run(options); });
        command->add_option("--source", options.source, "The top folder of the project")->check(CLI::ExistingDirectory);
        return command;
    };
    const auto withRange = [&](CLI::App* command) {
        command->add_option("--from", options.from, "The first stage");
        command->add_option("--to", options.to, "The last stage; bonus stages have the ids from 2001");
        command->add_option("--threads", options.threads, "How many threads work (default: one for each core)");
        return command;
    };
    const auto withGames = [&](CLI::App* command) {
        withRange(command)->add_option("--seed", options.seed, "Chooses the games")->capture_default_str();
        command->add_option("--plays", options.plays, "Games of each stage")
            ->check(CLI::PositiveNumber)
            ->capture_default_str();
    };

    withRange(addCommand("check", "Validate the stages", Check));
    withGames(addCommand("play", "Let the bot play; prints stage, plays and wins", Play));
    withGames(addCommand("tune", "Set the moves of the maps from the bot's games", Tune));
    withGames(addCommand("generate", "Compose and tune every stage that is not made by hand", Generate));
    addCommand("tables", "Write the rows of the stage and bonus tables", WriteTables);
    CLI::App* sheet = withRange(addCommand("sheet", "Draw the stages, fifty to a picture", DrawSheets));
    sheet->add_option("--out", options.out, "Where to put the pictures")->capture_default_str();
    sheet->add_option("--baked", options.baked, "The folder of baked assets")->check(CLI::ExistingDirectory);
    sheet->add_option("--results", options.results, "What `play` printed: also plot the win rate")
        ->check(CLI::ExistingFile);

    // On a parse error or a request for help this returns from Run with the library's own exit
    // code.
    CLI11_PARSE(app, argc, argv);
    return succeeded ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    try {
        return Run(argc, argv);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "orlep-stages: %s\n", error.what());
        return 1;
    }
}
