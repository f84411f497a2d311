/*
 * Names two story ids, 90 and 120, as compile-time constants.
 */
#pragma once

namespace Orlep::StoryEntity {

inline constexpr int mainStoryId = 90;
inline constexpr int lastMainStoryId = 120;

} // namespace Orlep::StoryEntity
