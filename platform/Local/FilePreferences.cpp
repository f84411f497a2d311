#include "platform/Local/FilePreferences.h"

#include "engine/Core/Format.h"
#include "engine/Core/Json.h"
#include "engine/Core/Log.h"
#include "engine/Services/IFileSystem.h"

namespace Platform {

using namespace Engine;

FilePreferences::FilePreferences(IFileSystem& files, std::string path, ILog& log)
    : m_Files(files), m_Path(std::move(path)), m_Log(log) {
    try {
        if (m_Files.Exists(m_Path)) Load();
    } catch (const std::runtime_error& error) {
        values().clear();
        m_Log.Warning(Format("{0} is damaged, so the preferences start afresh: {1}", m_Path, error.what()));
    }
}

void FilePreferences::Load() {
    const Json stored = Json::Parse(m_Files.Read(m_Path));
    for (const auto& [key, value] : stored.members()) {
        values()[key] = value.isString() ? Value(value.asString()) : Value(value.asInt());
    }
}

void FilePreferences::OnChanged() {
    Json stored = Json::Object();
    for (const auto& [key, value] : values()) {
        stored.Set(key, std::visit([](const auto& held) { return Json(held); }, value));
    }
    try {
        m_Files.WriteAtomically(m_Path, stored.Dump(2) + "\n");
    } catch (const FileError& error) {
        m_Log.Warning(Format("The preferences were not stored: {0}", error.what()));
    }
}

} // namespace Platform
