#pragma once

namespace Orlep {

/// How many times the calling thread has waited for the disk to take what was written, with fsync or fdatasync, from
/// any library of the program: the player's files and the back end's alike. Every program linked with the driver's
/// library counts them, in front of the C library's calls, which it then makes as they were asked.
int DiskSyncsOnThisThread();

} // namespace Orlep
