/*
 * The command line of the baking tool. Run declares the options and three subcommands, parses them
 * into local variables, opens the cache and then carries out the one subcommand that was given.
 * Failures inside it travel as exceptions to main, which prints them and returns 1.
 */
#include "tools/Bake/ContactSheet.h"
#include "tools/Bake/Icon.h"
#include "tools/Bake/Steps.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

namespace {

// All steps share the job's one Output, so its record of current files covers the whole bake.
void BakeAll(const Bake::Job& job) {
    Bake::CopyData(job);
    Bake::BakePhrases(job);
    Bake::BakePictures(job);
    Bake::BakeSounds(job);
}

int Run(int argc, char** argv) {
    CLI::App app("Turns the sources under assets/ into what the game loads.");
    // Exactly one subcommand must be given, which is why the last branch below can take "sheet"
    // for granted.
    app.require_subcommand(1);
    Bake::Path source = ".";
    // Stays empty unless set by the option or, failing that, the environment variable.
    Bake::Path cacheFolder;
    app.add_option("--source", source, "The top folder of the project")->check(CLI::ExistingDirectory);
    app.add_option("--cache", cacheFolder, "Where finished work is kept (default: build/bake-cache)")
        ->envname("ORLEP_BAKE_CACHE");

    // Shared by "bake" and "icon", as only one of them can be parsed in a run.
    Bake::Path outputFolder;
    CLI::App* bake = app.add_subcommand("bake", "Bring a folder of baked assets up to date");
    bake->add_option("--out", outputFolder, "The folder to fill")->required();

    Bake::SheetOptions sheets;
    CLI::App* sheet = app.add_subcommand("sheet", "Make labelled contact sheets of the pictures");
    sheet->add_option("subjects", sheets.subjects, "Atlases, source files or beginnings of names (default: all)");
    sheet->add_option("--out", sheets.folder, "Where to put them")->capture_default_str();
    sheet->add_option("--cell", sheets.cellSize, "Pixels for each picture")->check(CLI::Range(16, 2000));
    sheet->add_option("--background", sheets.background, "The colour behind them")->capture_default_str();

    std::string iconSprite;
    std::string iconName;
    CLI::App* icon = app.add_subcommand("icon", "Make the application icon of a desktop's theme from a sprite");
    icon->add_option("sprite", iconSprite, "The sprite to draw")->required();
    icon->add_option("name", iconName, "The icon's name in the theme")->required();
    icon->add_option("--out", outputFolder, "The folder to fill")->required();
    // On a parse error or --help this macro prints the message and returns from Run with CLI11's
    // exit code, without reaching main's handler.
    CLI11_PARSE(app, argc, argv);

    // Must follow the parsing, because the default folder depends on --source.
    const Bake::Cache cache(cacheFolder.empty() ? source / "build/bake-cache" : cacheFolder);
    if (bake->parsed()) {
        Bake::Output output(outputFolder);
        BakeAll({source, cache, output});
    } else if (icon->parsed()) {
        Bake::Output output(outputFolder);
        Bake::BakeIcon(source, iconSprite, iconName, output, cache);
    } else {
        for (const Bake::Path& file : MakeContactSheets(source / "assets/art", sheets, cache))
            fmt::print("{}\n", file.string());
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    try {
        return Run(argc, argv);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "orlep-bake: %s\n", error.what());
        return 1;
    }
}
