/*
 * Passes the host's reports on to subscribers, and lets a handler of onQuit veto the quit.
 */
#include "engine/Services/Application.h"

namespace Engine {

Application::Application() : Application(Facts{}) {}

Application::Application(Facts facts) : m_Facts(std::move(facts)), m_DataPath(m_Facts.dataFolder + "/Editor/Assets") {}

void Application::SetPaused(bool paused) {
    if (std::exchange(m_Paused, paused) == paused) return;
    m_OnFocus.Publish(!paused);
    m_OnPause.Publish(paused);
}

bool Application::NotifyQuit() {
    // Cleared before publishing, so that only a KeepOpen called during this round counts.
    m_KeepsOpen = false;
    m_OnQuit.Publish();
    if (!std::exchange(m_KeepsOpen, false)) return true;
    m_QuitRequested = false;
    return false;
}

} // namespace Engine
