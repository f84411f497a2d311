/*
 * Wires the server and economy services to a virtual clock, a fake device, seeded randomness and
 * files in memory, so a test can make server calls without running the whole game. The services
 * are resolved from one container, which the accessors ask anew at each call. Tasks advance only
 * as frames run, which Await sees to.
 */
#pragma once

#include "engine/Core/Container.h"
#include "engine/Services/Application.h"
#include "engine/Services/MemoryFileSystem.h"
#include "game/Data/ServerData.h"
#include "game/Economy/Registration.h"
#include "game/Server/ILogDataManager.h"
#include "game/Server/Registration.h"
#include "game/Server/ServerController.h"
#include "platform/Headless/FakeDevice.h"
#include "platform/Headless/SeededSecureRandom.h"
#include "platform/Headless/VirtualClock.h"
#include "tests/support/TestLoop.h"

namespace Orlep {

/// One device with the game's real server and economy services. A test adds the back end to `services`.
struct ServerClient : Engine::TestLoop {
    Platform::VirtualClock clock;
    Platform::FakeDevice device;
    Platform::SeededSecureRandom secureRandom;
    Engine::Random random{1};
    Engine::MemoryFileSystem files;
    Engine::Application application{{.dataFolder = "data"}};
    // Declared after the instances it hands out, so it is destroyed before them.
    Engine::Container services;

    // The seed reaches `secureRandom` alone: clients built with the same one draw the same secure
    // values, and `random` starts from 1 in any case.
    explicit ServerClient(std::uint64_t seed = 1) : secureRandom(seed) {
        services.AddInstance(loop);
        services.AddInstance(random);
        services.AddInstance<Engine::ILog>(log);
        services.AddInstance<Engine::IClock>(clock);
        services.AddInstance<Engine::IDevice>(device);
        services.AddInstance<Engine::ISecureRandom>(secureRandom);
        services.AddInstance<Engine::IFileSystem>(files);
        services.AddInstance<Engine::IApplication>(application);
        RegisterServer(services);
        RegisterEconomy(services);
        // Resolves the log from the container, so it has to follow the registrations.
        actionLog().Load(std::nullopt);
    }

    ServerController& server() { return services.Get<ServerController>(); }
    ServerData& ids() { return *server().serverData(); }
    ILogDataManager& actionLog() { return services.Get<ILogDataManager>(); }
    size_t queued() { return actionLog().GetLogListCopy().size(); }

    /// Runs frames until the task is done.
    template <typename T>
    T Await(Engine::Task<T> task) {
        constexpr int Patience = 600;
        // A finished task runs no frame. Completion is checked before patience, so a task that
        // ends in the 600th frame still returns its result.
        for (int frame = 0; !task.isDone(); ++frame) {
            if (frame == Patience) throw std::runtime_error("The call never ended");
            Frames();
        }
        return task.result();
    }
};

} // namespace Orlep
