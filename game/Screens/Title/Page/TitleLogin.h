#pragma once

#include "engine/Core/Owner.h"
#include "game/Save/AccountKeeper.h"
#include "game/Save/ISaveDataAccessor.h"
#include "game/Server/Api.h"

namespace Corvane {
class IModalStateChanger;
}

namespace Engine {
class IApplication;
class IStringTables;
} // namespace Engine

namespace Orlep {

class IConfirmRepository;
class IdentityFile;
class ILocalizeController;
struct DeviceIdentity;

/// Finds out whose game this is: it settles an interrupted import, logs in, and starts a new game when another device
/// has taken the account over. Without an answer from the back end the stored game goes on as it is. When the save
/// could not be read, it first asks the player whether to bring the game back from the back end's copy.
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
        IdentityFile& identity;
        IConfirmRepository& confirm;
        ILocalizeController& localize;
        Engine::IApplication& application;
    };
    explicit TitleLogin(Deps deps) : Owner(deps.loop), m_Deps(deps) {}

    /// Loads the save first. When the save was damaged or is of a newer version, the login waits for SettleSaveTrouble.
    Engine::Task<> Login();

    /// Tells the player what was wrong with the save, and logs in as they choose: the back end's copy of their game or
    /// a new one. False when the game must not go on, since its save is of a newer version: then it quits.
    Engine::Task<bool> SettleSaveTrouble();
    bool hasSaveTrouble() const { return m_SaveTrouble != SaveFileTrouble::None; }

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
    /// The back end's copy of the player signed in. Without one, the account is as it was before.
    Engine::Task<std::optional<UserDataDelivery>> LoadCopy(AccountKeeper::Snapshot before);
    Engine::Task<> LoginWithStoredIds();
    bool SaveCreatedAccount(const AccountKeeper::Snapshot& before);
    ServerData& serverData() const;

    // In TitleLoginRescue.cpp.
    Engine::Task<> OfferRecovery();
    /// Whether the back end's copy of that player is now this device's game.
    Engine::Task<bool> Recover(DeviceIdentity identity);
    /// Shows the confirm dialog until it is closed. True when Yes was chosen.
    Engine::Task<bool> Ask(std::string_view title, std::string_view text, bool isQuestion);

    Deps m_Deps;
    LoginApi::Result m_LoginResult;
    SaveFileTrouble m_SaveTrouble = SaveFileTrouble::None;
};

} // namespace Orlep
