#pragma once

#include "engine/Core/Container.h"
#include "engine/Core/Random.h"
#include "engine/Services/Application.h"
#include "engine/Services/FolderAssets.h"
#include "engine/Services/MemoryFileSystem.h"
#include "framework/Common/Crypt.h"
#include "game/Data/MasterTable.h"
#include "game/Data/ModalIndex.h"
#include "game/Server/ILogDataManager.h"
#include "platform/Headless/FaultyFileSystem.h"
#include "platform/Headless/VirtualClock.h"
#include "platform/Local/Faults.h"
#include "platform/Local/QueuedFileSystem.h"
#include "tests/game/Player/StoreFakes.h"
#include "tests/support/TestLoop.h"

#include <gmock/gmock.h>

namespace Orlep {

/// The player's real services in their scopes, on a disk and a clock that outlast a restart.
class PlayerTest : public testing::Test, public Engine::TestLoop {
protected:
    PlayerTest() { Restart(); }
    ~PlayerTest() override { EndScene(); }

    /// A new process, which has not loaded yet.
    void Restart();
    /// A new game scene in the same process.
    void ReenterScene();
    /// Lets frames of that length pass, on the clock too.
    void Play(int frames, std::chrono::milliseconds each = std::chrono::seconds(1));

    template <typename Service>
    Service& Get() {
        return m_Scene->Get<Service>();
    }

    /// Stands in for the authored table, if called before anything has asked for it.
    template <typename Row>
    void UseTable(const std::vector<Row>& rows) {
        m_Root->Unregister<MasterTable<Row>>();
        m_Root->AddFactory<MasterTable<Row>>(
            [rows](Engine::Container&) { return std::make_unique<MasterTable<Row>>(rows); });
    }

    /// The queued records of one kind.
    template <typename Record>
    std::vector<Record> Logged() {
        std::vector<Record> found;
        for (const LogRecord& record : Get<ILogDataManager>().GetLogListCopy()) {
            if (const auto* match = std::get_if<Record>(&record)) found.push_back(*match);
        }
        return found;
    }
    std::vector<std::string> LoggedValues(LogDataId id);

    /// The dialog that has been asked for, if any. Asking clears the way for the next.
    std::optional<ModalIndex> TakeRequestedDialog();

    Platform::VirtualClock clock;
    Engine::MemoryFileSystem disk;
    Platform::Faults faults;
    Platform::FaultyFileSystem files{disk, faults};
    /// When there is one, the next start's files are written through it, on a thread of their own.
    std::optional<Platform::QueuedFileSystem> queued;
    Engine::Application application;
    Corvane::Crypt crypt{std::string(32, 'k'), std::string(16, 'v')};

private:
    void EndScene();

    Engine::FolderAssets m_Assets{"assets"};
    Engine::Random m_Random{1};
    std::unique_ptr<Engine::Container> m_Root;
    std::unique_ptr<Engine::Container> m_Scene;
};

} // namespace Orlep
