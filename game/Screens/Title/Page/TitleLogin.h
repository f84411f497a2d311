#pragma once

#include "engine/Core/Owner.h"
#include "game/Save/AccountKeeper.h"
#include "game/Server/Api.h"

namespace Corvane {
class IModalStateChanger;
}

namespace Engine {
class IStringTables;
}

namespace Orlep {

class ISaveDataAccessor;

/// Finds out whose game this is: it settles an interrupted import, logs in, and starts a new game when another device
/// has taken the account over. Without an answer from the back end the stored game goes on as it is.
class TitleLogin final : public Engine::Owner {
public:
    struct Deps {
        Engine::FrameLoop& loop;
        Engine::IStringTables& strings;
        Corvane::IModalStateChanger& modals;
        IServerController& server;
        ISaveDataManager& saves;
        ISaveDataAccessor& saveFile;
        AccountKeeper& account;
    };
    explicit TitleLogin(Deps deps) : Owner(deps.loop), m_Deps(deps) {}

    /// Loads the save first.
    Engine::Task<> Login();

    /// Empty until a login has succeeded on this device.
    const std::string& playerId() const;
    bool isDeletingAccount() const;
    bool hasConfirmedTerms() const;

    /// Stores the language in which the terms were confirmed, here and on the back end. After a failed login nothing
    /// is stored, and the terms are asked again.
    Engine::Task<> UpdateServerUserData();

private:
    /// Whether an interrupted import has been completed now.
    Engine::Task<bool> CheckMigration();
    Engine::Task<> LoginWithStoredIds();
    bool SaveCreatedAccount(const AccountKeeper::Snapshot& before);
    ServerData& serverData() const;

    Deps m_Deps;
    LoginApi::Result m_LoginResult;
};

} // namespace Orlep
