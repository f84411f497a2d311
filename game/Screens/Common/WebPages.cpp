/*
 * Builds addresses from the settings and hands them to the device to open. Legal pages get a
 * suffix for the locale, and the contact form gets its answers as query parameters. The sales
 * notice and the store page take no account of the locale.
 */
#include "game/Screens/Common/WebPages.h"

#include "engine/Core/Format.h"
#include "engine/Services/IApplication.h"
#include "engine/Services/IDevice.h"
#include "engine/Services/IStringTables.h"
#include "engine/Services/Settings.h"
#include "game/Data/ServerData.h"
#include "game/Server/IServerController.h"

namespace Orlep {

namespace {

// Goes between the page's name and ".html": "tos" under "ko" becomes "tos_KO.html". A locale that
// matches no line exactly, such as "en-US", gets the English page.
std::string_view LegalPageSuffix(std::string_view locale) {
    if (locale == "ja") return "";
    if (locale == "ko") return "_KO";
    if (locale == "zh-CN") return "_CN";
    if (locale == "zh-TW" || locale == "zh-Hant") return "_TW";
    if (locale == "id") return "_ID";
    return "_EN";
}

/// The languages in which letters are answered, as the form names them.
std::string_view ContactLanguage(std::string_view locale) {
    // Percent-encoded already, because answer() puts its values into the query unchanged.
    if (locale == "ja") return "%E6%97%A5%E6%9C%AC%E8%AA%9E";
    if (locale == "ko") return "%ED%95%9C%EA%B5%AD%EC%96%B4";
    return "English";
}

} // namespace

void WebPages::OpenLegalPage(std::string_view page) const {
    m_Deps.device.OpenUrl(Engine::Format("{0}{1}{2}.html", m_Deps.settings.GetString("legalPagesUrl"), page,
                                         LegalPageSuffix(m_Deps.strings.locale())));
}

void WebPages::OpenSalesNotice() const {
    m_Deps.device.OpenUrl(m_Deps.settings.GetString("legalPagesUrl") + "tokutei.html");
}

void WebPages::OpenStorePage() const {
    m_Deps.device.OpenUrl(m_Deps.settings.GetString("storePageUrl"));
}

void WebPages::OpenContactForm() const {
    // The parameter's name is itself a setting: for "versionKey" it is read from
    // "contactForm.versionKey".
    const auto answer = [this](const std::string& field, std::string_view value) {
        return Engine::Format("&{0}={1}", m_Deps.settings.GetString("contactForm." + field), value);
    };
    m_Deps.device.OpenUrl(m_Deps.settings.GetString("contactForm.url") + "?usp=pp_url" +
                          answer("languageKey", ContactLanguage(m_Deps.strings.locale())) +
                          answer("playerIdKey", m_Deps.server.serverData()->playerId) +
                          answer("versionKey", m_Deps.application.version()));
}

} // namespace Orlep
