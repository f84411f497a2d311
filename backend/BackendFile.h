#pragma once

#include "backend/Sqlite.h"

#include <optional>

namespace Engine {
class IFileSystem;
}

namespace Orlep::Backend {

/// The back-end file is not the one that holds this data folder's account. The message says how to go on.
class WrongFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The back end's one file, as seen from one data folder.
///
/// To a game, a back end that lacks its account looks like one where the account has moved away, and it would give up
/// its ids. So each file carries a random id, and a data folder keeps to the file whose id it stored first.
class BackendFile {
public:
    BackendFile(std::string path, const std::string& dataFolder, Engine::IFileSystem& files,
                Database::Sync sync = Database::Sync::EachCommit);

    /// Throws `WrongFileError` for a missing or different file. It lets a damaged or busy one pass, and writes nothing.
    void CheckAtStart() const;

    /// Opens the file and begins a transaction. Only a folder that has no stored id yet may create or fill the file.
    Database Begin();

    /// The data folder's files, the game's save among them.
    const Engine::IFileSystem& folderFiles() const { return m_Files; }

private:
    std::optional<std::string> StoredId() const;
    Database OpenKnown(const std::string& storedId) const;
    std::string Adopt();
    /// Creates the file, if it is missing, readable by its owner alone.
    void CreateForOwnerOnly() const;
    [[noreturn]] void Refuse(std::string_view problem) const;

    std::string m_Path;
    /// A file of its own, since deleting an account erases the preferences.
    std::string m_IdPath;
    Engine::IFileSystem& m_Files;
    Database::Sync m_Sync;
};

} // namespace Orlep::Backend
