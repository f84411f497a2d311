#pragma once

#include "game/Save/ISaveDataAccessor.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Engine {
class IApplication;
class IFileSystem;
} // namespace Engine

namespace Corvane {
class Crypt;
class ILogger;
} // namespace Corvane

namespace Orlep {

/// Writes through a temporary file and keeps the previous save as a backup, so that whenever a write fails or the
/// process dies, the old record or the new one can be loaded. It outlives the scenes, and they share its cache.
class SaveDataAccessor : public ISaveDataAccessor {
public:
    static constexpr const char* s_FileName = "SaveData.dat";
    static constexpr const char* s_FileNameTmp = "SaveData.tmp";
    static constexpr const char* s_FileNameBak = "SaveData.bak";
    static constexpr std::int64_t s_MINIMUM_SPACE = 10'485'760;

    struct Deps {
        Engine::IApplication& application;
        Engine::IFileSystem& files;
        Engine::IClock& clock;
        Corvane::Crypt& crypt;
        Corvane::ILogger& logger;
    };

    explicit SaveDataAccessor(Deps deps) : m_Deps(deps) {}

    bool Save(const SaveData& saveData) override;
    std::shared_ptr<const SaveData> Load(bool forceLoad) override;
    void Cache(const SaveData& saveData) override { m_SaveData = std::make_shared<SaveData>(saveData); }
    bool HasFile() const override;
    SaveFileTrouble trouble() const override { return m_Trouble; }

private:
    std::string PathOf(const std::string& fileName) const;
    bool IsStorageSpaceAvailable() const;
    std::shared_ptr<const SaveData> LoadOrSetAside(const char* fileName);
    std::shared_ptr<const SaveData> ReadFile(const std::string& path) const;
    void SetAside(const std::string& fileName);
    void MakeBackup();
    bool IsReadable(const std::string& fileName) const;
    bool IsUnmoved(const std::string& fileName) const;
    void SetAsideTheUnmoved();
    std::string AsideName(const std::string& fileName) const;
    void RestoreFromBackup();

    Deps m_Deps;
    std::shared_ptr<const SaveData> m_SaveData;
    SaveFileTrouble m_Trouble = SaveFileTrouble::None;
    /// Unreadable files whose renaming failed. They must be moved before anything is written in their place.
    std::vector<std::string> m_Unmoved;
};

} // namespace Orlep
