#include "tests/fuzz/PuzzleInputs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace Orlep::Puzzle {

namespace {

/// The files whose names begin with "good" give a board, and the others are refused.
void Replay(const std::filesystem::path& folder, bool (*feed)(std::string_view)) {
    ASSERT_FALSE(std::filesystem::is_empty(folder));
    for (const std::filesystem::path& path : std::filesystem::directory_iterator(folder)) {
        std::ifstream file(path, std::ios::binary);
        EXPECT_EQ(feed(std::string(std::istreambuf_iterator<char>(file), {})),
                  path.filename().string().starts_with("good"))
            << path;
    }
}

TEST(PuzzleCorpusTest, Stages) {
    Replay("tests/fuzz/corpus/Stage", FeedStage);
}

TEST(PuzzleCorpusTest, SuspendFiles) {
    Replay("tests/fuzz/corpus/Suspend", FeedSuspendFile);
}

} // namespace

} // namespace Orlep::Puzzle
