/*
 * Feeds raw bytes as a suspend file; either result passes.
 */
#include "tests/fuzz/PuzzleInputs.h"

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    Orlep::Puzzle::FeedSuspendFile({data, size});
    return 0;
}
