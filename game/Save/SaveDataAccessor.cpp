/*
 * Keeps the player's record in an encrypted file, a backup and a cache in memory. Save builds a
 * temporary file, turns the current file into the backup and renames the temporary into place.
 * Load tries the cache, the file, then the backup, and moves what it cannot read out of the way.
 * m_Trouble carries the outcome of a load to the next Save, and m_Unmoved the names that Save has
 * to clear before it writes.
 */
#include "game/Save/SaveDataAccessor.h"

#include "engine/Core/Format.h"
#include "engine/Services/IApplication.h"
#include "engine/Services/IFileSystem.h"
#include "framework/Common/Crypt.h"
#include "framework/Common/ILogger.h"
#include "game/Save/SaveDataJson.h"

#include <algorithm>

namespace Orlep {
namespace {

/// A file that reads and yet holds no save: its message is the line to log.
class EmptySaveError : public Engine::FileError {
public:
    using FileError::FileError;
};

} // namespace

bool SaveDataAccessor::Save(const SaveData& saveData) {
    if (m_Trouble == SaveFileTrouble::Newer)
        throw Engine::FileError("The save was written by a newer version of the game, and is kept as it is");
    if (!IsStorageSpaceAvailable()) return false;
    // Raises an error if a file still cannot be moved, which ends the save before anything is
    // written.
    SetAsideTheUnmoved();

    Engine::IFileSystem& files = m_Deps.files;
    const std::string file = PathOf(s_FileName);
    const std::string temporary = PathOf(s_FileNameTmp);
    // The slow part happens on the temporary file, so a failure here leaves the file and its
    // backup untouched.
    files.Write(temporary, m_Deps.crypt.Encrypt(WriteSaveData(saveData, m_Deps.clock)));
    // With record 2 in the file and 1 in the backup, saving 3 leaves 3 in the file and 2 in the
    // backup. If the process dies between the two renames there is no main file, and Load takes 2
    // from the backup.
    if (files.Exists(file)) MakeBackup();
    files.Rename(temporary, file);

    // Only after the last rename, so a failed save leaves the earlier record cached.
    Cache(saveData);
    return true;
}

std::shared_ptr<const SaveData> SaveDataAccessor::Load(bool forceLoad) {
    if (m_SaveData && !forceLoad) return m_SaveData;

    m_Trouble = SaveFileTrouble::None;
    m_SaveData = LoadOrSetAside(s_FileName);
    // A newer file ends the search: going on with the backup would load older progress beside a
    // file that must not be replaced.
    if (m_SaveData || m_Trouble == SaveFileTrouble::Newer) return m_SaveData;

    m_SaveData = LoadOrSetAside(s_FileNameBak);
    // A copy over an unreadable file that is still in place would destroy it.
    if (m_SaveData && !IsUnmoved(s_FileName)) RestoreFromBackup();
    return m_SaveData;
}

bool SaveDataAccessor::HasFile() const {
    return m_Deps.files.Exists(PathOf(s_FileName)) || m_Deps.files.Exists(PathOf(s_FileNameBak));
}

std::string SaveDataAccessor::PathOf(const std::string& fileName) const {
    return m_Deps.application.persistentDataPath() + "/" + fileName;
}

bool SaveDataAccessor::IsStorageSpaceAvailable() const {
    try {
        // The limit is 10 × 1024 × 1024 bytes, and exactly that much is enough.
        return m_Deps.files.FreeSpace(m_Deps.application.persistentDataPath()) >= s_MINIMUM_SPACE;
    } catch (const Engine::FileError&) {
        m_Deps.logger.Log("空き容量の取得に失敗");
        // An unknown amount counts as enough, since a disk that is really full still makes the
        // write itself fail.
        return true;
    }
}

std::shared_ptr<const SaveData> SaveDataAccessor::LoadOrSetAside(const char* fileName) {
    const std::string path = PathOf(fileName);
    try {
        // A missing file gives null without an exception, so it is neither set aside nor noted as
        // trouble.
        return ReadFile(path);
    } catch (const NewerSaveError& error) {
        // This handler has to stand before the one for std::exception, which would also catch the
        // error and let the file be renamed.
        m_Deps.logger.Log(Engine::Format("{0}: {1}", path, error.what()));
        m_Trouble = SaveFileTrouble::Newer;
        return nullptr;
    } catch (const EmptySaveError& error) {
        m_Deps.logger.Log(error.what());
    } catch (const std::exception& error) {
        m_Deps.logger.Log(
            Engine::Format("セーブデータ読み込み時に不明なエラーが発生しました ({0}): {1}", path, error.what()));
    }
    SetAside(fileName);
    return nullptr;
}

std::shared_ptr<const SaveData> SaveDataAccessor::ReadFile(const std::string& path) const {
    const auto nothing = [&](const char* reason) {
        m_Deps.logger.Log(reason + path);
        return nullptr;
    };
    if (!m_Deps.files.Exists(path)) return nothing("セーブデータが存在しません:");
    const std::string text = m_Deps.files.Read(path);
    if (text.empty()) throw EmptySaveError("セーブデータが空です: " + path);
    // A failed decryption and an empty result are treated alike.
    const std::string plain = m_Deps.crypt.Decrypt(text).value_or("");
    if (plain.empty()) throw EmptySaveError("セーブデータの復号結果が空です: " + path);
    return std::make_shared<SaveData>(ReadSaveData(plain, m_Deps.clock));
}

void SaveDataAccessor::SetAside(const std::string& fileName) {
    // Set even if the rename below fails, because the file was unreadable either way.
    m_Trouble = SaveFileTrouble::SetAside;
    const std::string aside = AsideName(fileName);
    try {
        m_Deps.files.Rename(PathOf(fileName), PathOf(aside));
        std::erase(m_Unmoved, fileName);
        m_Deps.logger.Log(Engine::Format("Kept an unreadable save as {0}", aside));
    } catch (const Engine::FileError& error) {
        // Repeated loads can fail on the same file, so its name is listed once only.
        if (!IsUnmoved(fileName)) m_Unmoved.push_back(fileName);
        m_Deps.logger.Log(Engine::Format("Could not set an unreadable save aside: {0}", error.what()));
    }
}

// A save file or backup that has become something else, a folder say, must not stop every later save.
void SaveDataAccessor::MakeBackup() {
    const std::string file = PathOf(s_FileName);
    const std::string backup = PathOf(s_FileNameBak);
    try {
        m_Deps.files.Rename(file, backup);
        return;
    } catch (const Engine::FileError&) {
        // A missing backup is not in the way; one that exists but cannot be read is.
        const bool isBackupInTheWay = m_Deps.files.Exists(backup) && !IsReadable(s_FileNameBak);
        // Both files are in order, so the rename failed for some other reason and the save must
        // fail with that error.
        if (IsReadable(s_FileName) && !isBackupInTheWay) throw;
    }
    const bool isFileInTheWay = !IsReadable(s_FileName);
    SetAside(isFileInTheWay ? s_FileName : s_FileNameBak);
    // SetAside only logs a failed rename. This second try raises the error, so the save stops
    // before the temporary file is moved.
    SetAsideTheUnmoved();
    // If the main file was the obstacle, it has just been moved away and the old backup stays.
    // Otherwise the place is free and the rename is tried again.
    if (!isFileInTheWay) m_Deps.files.Rename(file, backup);
}

bool SaveDataAccessor::IsReadable(const std::string& fileName) const {
    try {
        // Tests only that the bytes can be read, not that they decrypt or hold a save.
        m_Deps.files.Read(PathOf(fileName));
        return true;
    } catch (const Engine::FileError&) {
        return false;
    }
}

bool SaveDataAccessor::IsUnmoved(const std::string& fileName) const {
    return std::ranges::find(m_Unmoved, fileName) != m_Unmoved.end();
}

void SaveDataAccessor::SetAsideTheUnmoved() {
    // Walks a copy, because the loop erases from the list. Each name goes as soon as its file has
    // moved, so an error leaves only the rest.
    for (const std::string& fileName : std::vector(m_Unmoved)) {
        m_Deps.files.Rename(PathOf(fileName), PathOf(AsideName(fileName)));
        std::erase(m_Unmoved, fileName);
    }
}

// "SaveData.bak" becomes "SaveData-unreadable-20260314-093005.bak", with a count after it when that is taken.
std::string SaveDataAccessor::AsideName(const std::string& fileName) const {
    const std::size_t dot = fileName.rfind('.');
    const std::string stem = fileName.substr(0, dot) + "-unreadable-" + m_Deps.clock.Now().ToString("yyyyMMdd-HHmmss");
    const std::string extension = fileName.substr(dot);
    std::string name = stem + extension;
    for (int count = 2; m_Deps.files.Exists(PathOf(name)); ++count)
        name = Engine::Format("{0}-{1}{2}", stem, count, extension);
    return name;
}

void SaveDataAccessor::RestoreFromBackup() {
    try {
        // The backup is copied, not renamed, so it remains. A failure is only logged, as the
        // record is already in memory.
        m_Deps.files.Copy(PathOf(s_FileNameBak), PathOf(s_FileName));
    } catch (const Engine::FileError& error) {
        m_Deps.logger.Log(Engine::Format("バックアップから複製に失敗しました: {0}", error.what()));
    }
}

} // namespace Orlep
