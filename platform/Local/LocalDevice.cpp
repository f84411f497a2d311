/*
 * Provides the device id, the system language and the opening of web pages on a desktop. The id
 * lives in a file, the language comes from the environment, and pages go to a separate process
 * that the game never waits for.
 */
#include "platform/Local/LocalDevice.h"

#include "engine/Core/Format.h"
#include "engine/Core/Log.h"
#include "engine/Core/Random.h"
#include "engine/Services/IFileSystem.h"

#include <cstdlib>
#include <cstring>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Platform {

using namespace Engine;

namespace {

constexpr std::size_t DeviceIdLength = 32;

} // namespace

std::string LoadDeviceId(IFileSystem& files, const std::string& dataFolder, ISecureRandom& random) {
    const std::string path = dataFolder + "/device-id";
    if (files.Exists(path)) {
        const std::string stored(Trim(files.Read(path)));
        // Content of any other length, such as an empty file, counts as no id and is replaced by a
        // new one.
        if (stored.size() == DeviceIdLength) return stored;
    }
    const std::string id = random.NewGuid().ToString();
    files.WriteAtomically(path, id + "\n");
    return id;
}

std::string LanguageOfLocale(std::string_view locale) {
    // "de_DE.UTF-8" gives "de". Without a separator the whole text is kept. "C.UTF-8" is cut to
    // "C" and so ends up as English below.
    const std::string_view language = locale.substr(0, locale.find_first_of("_.@"));
    if (language.empty() || language == "C" || language == "POSIX") return "en";
    if (language != "zh") return std::string(language);
    // The region decides between the two kinds of Chinese; "zh_SG" and a bare "zh" both give
    // "zh-CN".
    const bool traditional = locale.starts_with("zh_TW") || locale.starts_with("zh_HK") || locale.starts_with("zh_MO");
    return traditional ? "zh-TW" : "zh-CN";
}

std::string LocalDevice::systemLanguage() const {
    // The order is that of POSIX, where LC_ALL overrides the others. A variable that is set but
    // empty is passed over.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* locale = std::getenv(variable);
        if (locale && *locale) return LanguageOfLocale(locale);
    }
    return "en";
}

void LocalDevice::OpenUrl(const std::string& url) {
    // The opener would just as readily take an option, or run a local file.
    if (!url.starts_with("https://") && !url.starts_with("http://")) {
        m_Log.Error(Format("\"{0}\" is not a web address", url));
        return;
    }
    // Collects the openers that have ended, which would otherwise stay behind as zombies. A result
    // of 0 means still running, so that one is kept for the next call.
    std::erase_if(m_Openers, [](pid_t opener) { return ::waitpid(opener, nullptr, WNOHANG) != 0; });

    std::string program = "xdg-open";
    std::string address = url;
    // The address is an argument of its own and no shell reads it, so characters such as "&" need
    // no quoting.
    char* const arguments[] = {program.data(), address.data(), nullptr};
    pid_t opener = 0;
    // The error number is the return value here; errno is not used.
    if (const int error = ::posix_spawnp(&opener, program.c_str(), nullptr, nullptr, arguments, environ)) {
        m_Log.Warning(Format("No browser could be opened for {0} ({1}: {2})", url, program, std::strerror(error)));
        return;
    }
    m_Openers.push_back(opener);
}

} // namespace Platform
