#pragma once

#include "engine/Core/Container.h"
#include "engine/Services/Application.h"
#include "engine/Services/MemoryFileSystem.h"
#include "engine/Services/MemoryPreferences.h"
#include "platform/Headless/FakeDevice.h"
#include "platform/Headless/MemoryAssets.h"
#include "platform/Headless/VirtualClock.h"
#include "platform/Local/Faults.h"
#include "platform/Local/StandIns.h"
#include "tests/doubles/UnseenAdDisplay.h"
#include "tests/support/TestLoop.h"

namespace Platform {

/// A scope with the stand-ins of every hosted service, on a device that lives in memory.
struct StandInRig : Engine::TestLoop {
    StandInRig() {
        scope.AddInstance(loop);
        scope.AddInstance(faults);
        scope.AddInstance<Engine::ILog>(log);
        scope.AddInstance<Engine::IClock>(clock);
        scope.AddInstance<Engine::IAssets>(assets);
        scope.AddInstance<Engine::IFileSystem>(files);
        scope.AddInstance<Engine::IPreferences>(preferences);
        scope.AddInstance<Engine::IApplication>(application);
        scope.AddInstance<Engine::IDevice>(device);
        RegisterStandIns(scope);
        // RegisterStandIns brings an ad display of its own, so this can only follow it; the rig's
        // `display` then takes that place.
        scope.Unregister<IAdDisplay>();
        scope.AddInstance<IAdDisplay>(display);
    }

    /// Runs frames until the task is done, and gives its result or throws its error.
    template <typename T>
    T Await(const Engine::Task<T>& task) {
        // At 60 frames a second this is 100 seconds of loop time, though the frames run without
        // waiting for real time.
        constexpr int MostFrames = 6000;
        for (int frame = 0; !task.isDone(); ++frame) {
            if (frame == MostFrames) throw std::runtime_error("The task never finished");
            Frames();
        }
        return task.result();
    }

    VirtualClock clock;
    MemoryAssets assets;
    Engine::MemoryFileSystem files;
    Engine::MemoryPreferences preferences;
    Engine::Application application;
    FakeDevice device;
    Faults faults;
    UnseenAdDisplay display{loop};
    // Stays the last member: it is destroyed first, while the instances added to it are still
    // alive.
    Engine::Container scope;
};

} // namespace Platform
