#pragma once

#include "engine/Core/Format.h"

/// The string tables of the story.
namespace Orlep::StoryTables {

/// Titles, tasks and the words of the story's screens.
inline constexpr const char* story = "Story";
inline constexpr const char* characterNames = "CharName";

/// The lines of a chapter's episodes.
inline std::string OfChapter(int chapter) {
    return Engine::Format("CP{0}", chapter);
}

} // namespace Orlep::StoryTables
