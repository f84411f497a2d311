/*
 * Turns the command line into Options by way of CLI11. Shared options are bound to the caller's
 * struct, so one that is not given keeps the value it had there. Checks run inside parse, and
 * ParseCommandLine turns their errors into printed text and an exit status.
 */
#include "app/Options.h"

#include "engine/Core/Format.h"
#include "engine/Services/StringTables.h"

#include <CLI/CLI.hpp>

namespace Orlep {

namespace {

constexpr int ShortestWindowSide = 100;
constexpr int LongestWindowSide = 8192;

// A side that is no number or out of range becomes 0, which counts as wrong. So 540x960 passes,
// while 99x960 fails on its first side and 540x960x2 on having three parts.
Platform::WindowSize ParseWindowSize(const std::string& text) {
    const auto parseSide = [](std::string_view side) {
        const int length = Engine::ParseInt(side).value_or(0);
        return length >= ShortestWindowSide && length <= LongestWindowSide ? length : 0;
    };
    const std::vector<std::string_view> sides = Engine::Split(text, 'x');
    if (sides.size() == 2 && parseSide(sides[0]) && parseSide(sides[1])) {
        return {parseSide(sides[0]), parseSide(sides[1])};
    }
    throw CLI::ValidationError("--window", Engine::Format("{0} is not a size such as 540x960, with sides of {1} to {2}",
                                                          text, ShortestWindowSide, LongestWindowSide));
}

// CLI11 takes an empty text from a check as approval, and any other as the error to show.
std::string CheckLanguage(const std::string& code) {
    return Engine::IsSpokenLocale(code) ? "" : code + " is not one of en, ja, ko, zh-CN and zh-TW";
}

void AddSharedOptions(CLI::App& parser, Options& options) {
    parser.add_option("--data-dir", options.dataDir, "The folder of the save and the preferences")->type_name("DIR");
    parser.add_option("--backend", options.backend, "The back end's file (default: in the data folder)")
        ->type_name("FILE");
    // A missing file is refused while parsing. The check's description is emptied to keep it out
    // of the help's type name.
    parser.add_option("--settings", options.settings, "Stands in for config/settings.json")
        ->type_name("FILE")
        ->check(CLI::ExistingFile.description(""));
    parser.add_option("--scene", options.scene, "Title, Game, PuzzleEditor or PuzzleTest")->type_name("NAME");
    parser.add_option("--language", options.language, "en, ja, ko, zh-CN or zh-TW")
        ->type_name("CODE")
        ->check(CheckLanguage);
    // Parsed in a callback, so that the error for a bad size is thrown within parse and caught
    // with the rest.
    parser
        .add_option_function<std::string>(
            "--window", [&options](const std::string& text) { options.window = ParseWindowSize(text); },
            "The size of the window, or of screenshots")
        ->type_name("WxH");
    parser.add_flag("--offline", options.offline, "Start without a connection to the back end and the services");
    parser.add_flag("--developer", options.developer, "Allow the debug menus");
    parser.add_flag("--verbose", options.verbose, "Print the whole log, not only warnings and errors");
    parser.add_option("--seed", options.seed, "The same seed gives the same luck")->type_name("N");
}

} // namespace

std::optional<int> ParseCommandLine(int argc, char** argv, const std::string& description, Options& options,
                                    const std::function<void(CLI::App&)>& addOwn) {
    CLI::App parser(description);
    AddSharedOptions(parser, options);
    if (addOwn) addOwn(parser);
    try {
        parser.parse(argc, argv);
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        // CLI11 reports a request for help as a ParseError too. Its exit prints the text and gives
        // 0 for help, while its various error codes all become EXIT_FAILURE.
        return parser.exit(error) == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
    }
}

} // namespace Orlep
