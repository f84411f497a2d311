#include "game/Puzzle/Stage/PuzzleSaveDataManager.h"

#include "engine/Core/Format.h"
#include "engine/Core/Time.h"
#include "engine/Services/IApplication.h"
#include "engine/Services/IFileSystem.h"
#include "framework/Common/Crypt.h"
#include "framework/Common/ILogger.h"
#include "game/Puzzle/Stage/PuzzleJson.h"

namespace Orlep::Puzzle {

using Engine::Format;

PuzzleSaveDataManager::PuzzleSaveDataManager(Deps deps)
    : m_Deps(deps), m_FilePath(deps.application.persistentDataPath() + "/PuzzleSaveData.dat") {}

bool PuzzleSaveDataManager::Save(const PuzzleData& puzzleData) {
    m_Deps.logger.Log("Save : " + m_FilePath);
    try {
        m_Deps.files.WriteAtomically(m_FilePath, m_Deps.crypt.Encrypt(WritePuzzle(puzzleData)) + "\n");
        return true;
    } catch (const Engine::FileError& error) {
        m_Deps.logger.Log(Format("PuzzleSaveDataManager 保存失敗: {0}", error.what()));
        return false;
    }
}

std::unique_ptr<PuzzleData> PuzzleSaveDataManager::Load() {
    m_Deps.logger.Log("Load : " + m_FilePath);
    try {
        return Exists() ? Read() : nullptr;
    } catch (const Corvane::Base64Error& error) {
        m_Deps.logger.Log(Format("セーブデータのフォーマットが不正です:{0}", error.what()));
    } catch (const std::exception& error) {
        m_Deps.logger.Log(Format("セーブデータ読み込み時に不明なエラーが発生しました:{0}", error.what()));
    }
    return nullptr;
}

std::unique_ptr<PuzzleData> PuzzleSaveDataManager::Read() {
    const std::optional<std::string> json = m_Deps.crypt.Decrypt(m_Deps.files.Read(m_FilePath));
    if (!json || json->empty()) {
        m_Deps.logger.Log(m_FilePath + "にデータがありません");
        return nullptr;
    }
    auto puzzle = std::make_unique<PuzzleData>(m_Deps.random, m_Deps.log);
    ReadPuzzle(*json, *puzzle);
    return puzzle;
}

void PuzzleSaveDataManager::Clear() {
    m_Deps.logger.Log("パズルの保存データ削除");
    try {
        if (m_Deps.files.Exists(m_FilePath)) m_Deps.files.Delete(m_FilePath);
    } catch (const Engine::FileError& error) {
        m_Deps.logger.Log(Format("PuzzleSaveDataManager 削除失敗: {0}", error.what()));
        SetAside();
    }
}

// Otherwise a file that can be neither read nor deleted would stop every start at the same stage.
void PuzzleSaveDataManager::SetAside() {
    const std::string aside = Format("{0}/PuzzleSaveData-undeletable-{1}.dat", m_Deps.application.persistentDataPath(),
                                     m_Deps.clock.Now().ToString("yyyyMMdd-HHmmss"));
    try {
        if (!m_Deps.files.Exists(aside)) m_Deps.files.Rename(m_FilePath, aside);
    } catch (const Engine::FileError& error) {
        m_Deps.logger.Log(Format("Could not set the suspended stage aside: {0}", error.what()));
    }
}

bool PuzzleSaveDataManager::Exists() {
    if (m_Deps.files.Exists(m_FilePath)) return true;
    m_Deps.logger.Log("セーブデータが存在しません");
    return false;
}

} // namespace Orlep::Puzzle
