/*
 * Reads the command line, plays the game in a window, and turns an exception into a message on the
 * error stream and a failing exit status.
 */
#include "app/Options.h"
#include "app/WindowedGame.h"

#include <cstdlib>
#include <iostream>

int main(int argc, char** argv) {
    Orlep::Options options;
    if (const auto status = Orlep::ParseCommandLine(argc, argv, "A match-three game in a candy store.", options)) {
        return *status;
    }
    try {
        Orlep::PlayInWindow(options);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "orlep: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
