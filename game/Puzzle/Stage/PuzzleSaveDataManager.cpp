/*
 * Keeps one puzzle on disk as enciphered JSON, and remembers the last write or deletion together
 * with a ticket from the file system. When that ticket is later reported lost, the change is made
 * again: content is written anew, a deletion is repeated. Each of the two redo methods leaves the
 * other's case alone, so a caller needs both. File errors while saving or deleting are logged here
 * and do not reach the caller.
 */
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
    return Write(m_Deps.crypt.Encrypt(WritePuzzle(puzzleData)) + "\n");
}

bool PuzzleSaveDataManager::Write(const std::string& content) {
    try {
        m_Deps.files.WriteAtomically(m_FilePath, content);
        // The ticket is taken only once the write has returned; a write that throws leaves the
        // ticket of the earlier change in place.
        m_LastChange = Change{m_Deps.files.Fence(), content};
        return true;
    } catch (const Engine::FileError& error) {
        m_Deps.logger.Log(Format("PuzzleSaveDataManager 保存失敗: {0}", error.what()));
        // Should the disk lose the board before, this one is what the stage holds now, and what is written again.
        if (m_LastChange && m_LastChange->content) m_LastChange->content = content;
        return false;
    }
}

bool PuzzleSaveDataManager::RewriteLostBoard() {
    const Change* lost = Lost();
    // True also when the lost change was a deletion, which is left to RedoLostDeletion.
    if (!lost || !lost->content) return true;
    m_Deps.logger.Log("The suspended stage did not reach the disk: it is written again");
    // The argument refers to the string inside m_LastChange. Write copies it into a new Change
    // before that replaces the old one, and this order has to stay.
    return Write(*lost->content);
}

void PuzzleSaveDataManager::RedoLostDeletion() {
    const Change* lost = Lost();
    if (!lost || lost->content) return;
    m_Deps.logger.Log("The suspended stage's deletion did not reach the disk: it is deleted again");
    Clear();
}

const PuzzleSaveDataManager::Change* PuzzleSaveDataManager::Lost() const {
    return m_LastChange && m_Deps.files.IsLost(m_LastChange->ticket) ? &*m_LastChange : nullptr;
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
    // Failed deciphering and empty text both count as no data, so ReadPuzzle is not given an empty
    // string.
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
    // Forgotten before anything can fail: once the player's board is to go, RewriteLostBoard must
    // not bring it back, even if the file is already absent or cannot be deleted.
    m_LastChange.reset();
    try {
        if (!m_Deps.files.Exists(m_FilePath)) return;
        m_Deps.files.Delete(m_FilePath);
        m_LastChange = Change{m_Deps.files.Fence(), std::nullopt};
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
        // The name is exact to the second. If it is taken, nothing is renamed and the file stays
        // where it is.
        if (m_Deps.files.Exists(aside)) return;
        m_Deps.files.Rename(m_FilePath, aside);
        // For the original path a rename amounts to a deletion, so it is recorded as one and
        // RedoLostDeletion repeats it through Clear.
        m_LastChange = Change{m_Deps.files.Fence(), std::nullopt};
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
