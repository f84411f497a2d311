#include "backend/EmbeddedBackend.h"
#include "engine/Services/FolderAssets.h"
#include "platform/Headless/SeededSecureRandom.h"
#include "platform/Headless/VirtualClock.h"
#include "platform/Local/LocalFileSystem.h"
#include "platform/Local/TemporaryFolder.h"
#include "tools/Bench/LoggedErrors.h"

#include <benchmark/benchmark.h>

namespace Orlep {

namespace {

/// One call that writes: a transaction of the back end's, on the disk before it is answered. A window makes it on the
/// back end's thread, so this is how long the game waits for the answer, not how long a frame takes; it is made here
/// in the calling frame, as headless play makes it.
void BackendCall(benchmark::State& state) {
    ErrorLog log;
    Engine::FrameLoop loop(log);
    Platform::VirtualClock clock;
    Platform::SeededSecureRandom random(1);
    const Engine::FolderAssets assets(Engine::BakedFolder());
    const Platform::TemporaryFolder folder;
    Platform::LocalFileSystem files(Platform::LocalFileSystem::Flush::ToDisk);
    Backend::EmbeddedBackend backend({loop, clock, random, assets, clock},
                                     Backend::BackendFile(folder.path() + "/backend.sqlite", folder.path(), files));

    bool isAnswered = false;
    const auto answered = [&](const auto& reply) { isAnswered = reply.index() == 0; };
    backend.Login({.deviceSecret = std::string(64, 's'), .createAccount = true}, answered);
    loop.Advance(0);
    if (!isAnswered) state.SkipWithError("The login failed");
    for ([[maybe_unused]] const auto iteration : state) {
        isAnswered = false;
        backend.UpdateUserData({{"termLanguage", "ja"}}, Engine::UserDataPermission::Private, answered);
        loop.Advance(0);
        if (!isAnswered) {
            state.SkipWithError("The call failed");
            break;
        }
    }
    FailOnLoggedError(state, log.errors);
}
BENCHMARK(BackendCall)->Unit(benchmark::kMillisecond);

} // namespace

} // namespace Orlep
