#pragma once

#include <string>
#include <string_view>

namespace Engine {
class IApplication;
class IDevice;
class IStringTables;
class Settings;
} // namespace Engine

namespace Orlep {

class IServerController;

/// Opens the operator's pages in the browser, in the player's language.
class WebPages {
public:
    struct Deps {
        const Engine::Settings& settings;
        Engine::IStringTables& strings;
        Engine::IApplication& application;
        Engine::IDevice& device;
        IServerController& server;
    };
    explicit WebPages(Deps deps) : m_Deps(deps) {}

    void OpenTerms() const { OpenLegalPage("tos"); }
    void OpenPrivacyPolicy() const { OpenLegalPage("privacypolicy"); }
    /// The contact form, with the language, the player id and the version filled in.
    void OpenContactForm() const;
    /// What the law requires a seller to state.
    void OpenSalesNotice() const;
    /// The game's page in the app store.
    void OpenStorePage() const;

private:
    void OpenLegalPage(std::string_view page) const;

    Deps m_Deps;
};

} // namespace Orlep
