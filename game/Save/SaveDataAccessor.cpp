#include "game/Save/SaveDataAccessor.h"

#include "engine/Core/Format.h"
#include "engine/Services/IApplication.h"
#include "engine/Services/IFileSystem.h"
#include "framework/Common/Crypt.h"
#include "framework/Common/ILogger.h"
#include "game/Save/SaveDataJson.h"

namespace Orlep {

bool SaveDataAccessor::Save(const SaveData& saveData) {
    if (!IsStorageSpaceAvailable()) return false;

    Engine::IFileSystem& files = m_Deps.files;
    const std::string file = PathOf(s_FileName);
    const std::string temporary = PathOf(s_FileNameTmp);
    files.Write(temporary, m_Deps.crypt.Encrypt(WriteSaveData(saveData, m_Deps.clock)));
    if (!m_IsFileDamaged && files.Exists(file)) files.Rename(file, PathOf(s_FileNameBak));
    files.Rename(temporary, file);

    m_IsFileDamaged = false;
    Cache(saveData);
    return true;
}

std::shared_ptr<const SaveData> SaveDataAccessor::Load(bool forceLoad) {
    if (m_SaveData && !forceLoad) return m_SaveData;

    m_SaveData = TryLoad(PathOf(s_FileName));
    m_IsFileDamaged = !m_SaveData;
    if (m_SaveData) return m_SaveData;

    m_SaveData = TryLoad(PathOf(s_FileNameBak));
    if (m_SaveData) RestoreFromBackup();
    return m_SaveData;
}

bool SaveDataAccessor::HasFile() const {
    return m_Deps.files.Exists(PathOf(s_FileName)) || m_Deps.files.Exists(PathOf(s_FileNameBak));
}

std::string SaveDataAccessor::PathOf(const char* fileName) const {
    return m_Deps.application.persistentDataPath() + "/" + fileName;
}

bool SaveDataAccessor::IsStorageSpaceAvailable() const {
    try {
        return m_Deps.files.FreeSpace(m_Deps.application.persistentDataPath()) >= s_MINIMUM_SPACE;
    } catch (const Engine::FileError&) {
        m_Deps.logger.Log("空き容量の取得に失敗");
        return true;
    }
}

std::shared_ptr<const SaveData> SaveDataAccessor::TryLoad(const std::string& path) const {
    try {
        return ReadFile(path);
    } catch (const std::exception& error) {
        m_Deps.logger.Log(
            Engine::Format("セーブデータ読み込み時に不明なエラーが発生しました ({0}): {1}", path, error.what()));
        return nullptr;
    }
}

std::shared_ptr<const SaveData> SaveDataAccessor::ReadFile(const std::string& path) const {
    const auto nothing = [&](const char* reason) {
        m_Deps.logger.Log(reason + path);
        return nullptr;
    };
    if (!m_Deps.files.Exists(path)) return nothing("セーブデータが存在しません:");
    const std::string text = m_Deps.files.Read(path);
    if (text.empty()) return nothing("セーブデータが空です: ");
    const std::string plain = m_Deps.crypt.Decrypt(text).value_or("");
    if (plain.empty()) return nothing("セーブデータの復号結果が空です: ");
    return std::make_shared<SaveData>(ReadSaveData(plain, m_Deps.clock));
}

void SaveDataAccessor::RestoreFromBackup() {
    try {
        m_Deps.files.Copy(PathOf(s_FileNameBak), PathOf(s_FileName));
        m_IsFileDamaged = false;
    } catch (const Engine::FileError& error) {
        m_Deps.logger.Log(Engine::Format("バックアップから複製に失敗しました: {0}", error.what()));
    }
}

} // namespace Orlep
