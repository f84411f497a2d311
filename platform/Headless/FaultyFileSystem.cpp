#include "platform/Headless/FaultyFileSystem.h"

#include "platform/Local/Faults.h"

namespace Platform {

namespace {

[[noreturn]] void ThrowDiskFull(const std::string& path) {
    throw Engine::FileError("Cannot write " + path + ": No space left on device");
}

} // namespace

std::vector<std::string> FaultyFileSystem::List(const std::string& folder, std::string_view suffix) const {
    return m_Files.List(folder, suffix);
}

std::int64_t FaultyFileSystem::FreeSpace(const std::string& folder) const {
    return m_Faults.IsOn(Fault::DiskFull) ? 0 : m_Files.FreeSpace(folder);
}

void FaultyFileSystem::Write(const std::string& path, std::string_view content) {
    if (m_Killed) return;
    m_Files.Write(path, content.substr(0, content.size() / 2));
    if (!MayChange(path)) return;
    if (m_Faults.Strikes(Fault::DiskFull)) ThrowDiskFull(path);
    m_Files.Write(path, content);
}

// Journals are not counted, so that logging one more event does not move a scripted kill.
void FaultyFileSystem::Append(const std::string& path, std::string_view content) {
    if (m_Killed) return;
    if (m_Faults.IsOn(Fault::DiskFull)) ThrowDiskFull(path);
    m_Files.Append(path, content);
}

void FaultyFileSystem::Rename(const std::string& from, const std::string& to) {
    if (MayChange(from)) m_Files.Rename(from, to);
}

void FaultyFileSystem::Delete(const std::string& path) {
    if (MayChange(path)) m_Files.Delete(path);
}

void FaultyFileSystem::CreateFolder(const std::string& path) {
    if (!m_Killed) m_Files.CreateFolder(path);
}

bool FaultyFileSystem::MayChange(const std::string& path) {
    if (m_Killed || m_Faults.CountsDownTo(Fault::FileKill)) {
        m_Killed = true;
        return false;
    }
    if (m_Faults.CountsDownTo(Fault::FileFail)) {
        throw Engine::FileError("Cannot change " + path + ": Input/output error");
    }
    return true;
}

} // namespace Platform
