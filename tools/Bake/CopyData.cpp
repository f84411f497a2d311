/*
 * Copies data folders to the output unchanged, keeping only the last part of each folder's path,
 * so that "assets/layouts/a" becomes "layouts/a".
 */
#include "tools/Bake/Steps.h"

namespace Bake {

void CopyData(const Job& job) {
    for (const Path folder : {"assets/layouts", "assets/strings", "assets/master", "config"}) {
        for (const Path& file : ListFiles(job.source / folder))
            job.output.Put(folder.filename() / file.lexically_relative(job.source / folder), ReadFile(file));
        job.output.RemoveStale(folder.filename());
    }
}

} // namespace Bake
