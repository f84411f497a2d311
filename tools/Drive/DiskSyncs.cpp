#include "tools/Drive/DiskSyncs.h"

#include <dlfcn.h>
#include <unistd.h>

namespace {

thread_local int t_Syncs = 0;

using Sync = int (*)(int);

Sync Next(const char* name) {
    return reinterpret_cast<Sync>(::dlsym(RTLD_NEXT, name));
}

} // namespace

// Defined in the program, these come before the C library's for every library that it loads, SQLite's included.
extern "C" __attribute__((visibility("default"))) int fsync(int descriptor) {
    static const Sync next = Next("fsync");
    ++t_Syncs;
    return next(descriptor);
}

extern "C" __attribute__((visibility("default"))) int fdatasync(int descriptor) {
    static const Sync next = Next("fdatasync");
    ++t_Syncs;
    return next(descriptor);
}

namespace Orlep {

int DiskSyncsOnThisThread() {
    return t_Syncs;
}

} // namespace Orlep
