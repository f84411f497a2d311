/*
 * Feeds raw bytes to the stage reader; refusal and acceptance both pass.
 */
#include "tests/fuzz/PuzzleInputs.h"

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    Orlep::Puzzle::FeedStage({data, size});
    return 0;
}
