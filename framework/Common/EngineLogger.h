/*
 * Passes each line on to Engine::ILog::Info; the log is held by reference and must outlive the
 * logger.
 */
#pragma once

#include "engine/Core/Log.h"
#include "framework/Common/ILogger.h"

namespace Corvane {

class EngineLogger final : public ILogger {
public:
    explicit EngineLogger(Engine::ILog& log) : m_Log(log) {}
    void Log(std::string_view log) override { m_Log.Info(log); }

private:
    Engine::ILog& m_Log;
};

} // namespace Corvane
