#pragma once

#include "engine/Services/IApplication.h"

namespace Engine {

/// IApplication, with the operations by which its host (the app, or a test) reports what happens.
class Application : public IApplication {
public:
    struct Facts {
        std::string version = "1.0.0";
        std::string dataFolder = "/data";
        bool developer = false;
    };

    Application();
    explicit Application(Facts facts);

    const std::string& version() const override { return m_Facts.version; }
    const std::string& persistentDataPath() const override { return m_Facts.dataFolder; }
    const std::string& dataPath() const override { return m_DataPath; }
    bool isDeveloper() const override { return m_Facts.developer; }
    Stream<bool> onPause() override { return m_OnPause; }
    Stream<bool> onFocus() override { return m_OnFocus; }
    Stream<> onQuit() override { return m_OnQuit; }
    bool wasBackKeyPressed() const override { return m_BackKeyPressed; }
    void Quit() override { m_QuitRequested = true; }
    void KeepOpen() override { m_KeepsOpen = true; }

    bool isPaused() const { return m_Paused; }
    bool isQuitRequested() const { return m_QuitRequested; }

    /// Publishes only a change.
    void SetPaused(bool paused);
    void SetBackKeyPressed(bool pressed) { m_BackKeyPressed = pressed; }
    /// False when a handler has kept the program open; the request to quit is then forgotten.
    bool NotifyQuit();

private:
    Facts m_Facts;
    std::string m_DataPath;
    Subject<bool> m_OnPause;
    Subject<bool> m_OnFocus;
    Subject<> m_OnQuit;
    bool m_Paused = false;
    bool m_BackKeyPressed = false;
    bool m_QuitRequested = false;
    bool m_KeepsOpen = false;
};

} // namespace Engine
