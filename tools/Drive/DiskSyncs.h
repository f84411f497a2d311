#pragma once

namespace Orlep {

/// How many times the calling thread has waited for the disk to take what was written, with fsync or fdatasync, from
/// any library of the program: the player's files and the back end's alike. A program that asks links the count in
/// front of the C library's calls.
int DiskSyncsOnThisThread();

} // namespace Orlep
