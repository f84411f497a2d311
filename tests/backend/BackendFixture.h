#pragma once

#include "backend/EmbeddedBackend.h"
#include "engine/Services/FolderAssets.h"
#include "engine/Services/MemoryFileSystem.h"
#include "tests/support/ServerClient.h"

#include <fstream>
#include <sstream>

namespace Orlep::Backend {

/// A game with a data folder of its own, playing against the back end in the given file.
struct Device : ServerClient {
    /// The back end's, which the game's clock does not move.
    Platform::VirtualClock systemClock;
    /// The master tables, with the title data of "config/" beside them or of another folder's "config/".
    Engine::FolderAssets assets;
    BackendFile file;
    EmbeddedBackend backend;

    Device(const std::string& path, std::uint64_t seed, std::string configFolder = ".")
        : ServerClient(seed),
          assets("assets", std::move(configFolder)),
          file(path, "data", files),
          backend({loop, clock, secureRandom, assets, systemClock}, file) {
        services.AddInstance<Engine::IBackend>(backend);
    }

    ApiChannel channel() { return {backend, device}; }

    LoginApi::Result LogIn() {
        server().Logout();
        return Await(server().Login());
    }
    ProcessLogApi::Result Upload() { return Await(server().ProcessLog()); }
    ProcessLogResponse Send(std::vector<LogRecord> records) {
        return Await(ProcessLogApi(channel()).Request(std::move(records))).result.value();
    }
    UserDataDelivery Copy() { return Await(server().LoadUserData()).result.value().userData.value(); }
};

/// A back-end file in a temporary folder, and a player who has logged in to it.
struct BackendTest : testing::Test {
    std::string folder = MakeFolder();
    std::string path = folder + "/backend.sqlite";
    Device player{path, 1};

    BackendTest() { player.LogIn(); }
    ~BackendTest() override { std::filesystem::remove_all(folder); }

    static std::string MakeFolder() {
        std::string pattern = testing::TempDir() + "orlep-backend-XXXXXX";
        return mkdtemp(pattern.data());
    }

    std::string FileContent() const {
        std::ostringstream content;
        content << std::ifstream(path, std::ios::binary).rdbuf();
        return content.str();
    }
};

} // namespace Orlep::Backend
