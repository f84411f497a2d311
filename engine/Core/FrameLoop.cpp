#include "engine/Core/FrameLoop.h"

#include <iterator>

namespace Engine {

void LogException(ILog& log, const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const Cancelled&) {
        return;
    } catch (const std::exception& exception) {
        log.Error(exception.what());
    } catch (...) {
        log.Error("An unknown error was thrown");
    }
}

void FrameLoop::Advance(float deltaTime) {
    m_DeltaTime = deltaTime;
    m_Time += deltaTime;
    ++m_Frame;

    // Taken first, so that a wait begun by anything below lasts into the next frame.
    auto waits = std::exchange(m_Waits, {});
    for (const auto& action : std::exchange(m_Posted, {})) Guard(action);
    std::erase_if(waits, Settle);
    std::ranges::move(m_Waits, std::back_inserter(waits));
    m_Waits = std::move(waits);
}

Task<> FrameLoop::AddWait(std::function<bool()> isOver, CancellationToken token, CancellationToken lifetime) {
    auto state = std::make_shared<Detail::TaskState>();
    state->ReportErrorsTo(m_Log);
    if (token.isCancelled())
        state->Finish(Detail::TaskState::Status::Cancelled);
    else
        m_Waits.push_back({state, std::move(isOver), std::move(token), std::move(lifetime)});
    return Task<>(std::move(state));
}

bool FrameLoop::Settle(const Wait& wait) {
    using Status = Detail::TaskState::Status;
    // With its task gone nobody waits any more, and the condition may refer to what is gone too.
    const auto task = wait.task.lock();
    if (!task) return true;

    Status status = Status::Succeeded;
    std::exception_ptr error;
    try {
        if (wait.token.isCancelled() || wait.lifetime.isCancelled())
            status = Status::Cancelled;
        else if (!wait.isOver())
            return false;
    } catch (...) {
        status = Status::Failed;
        error = std::current_exception();
    }
    task->Finish(status, std::move(error));
    return true;
}

} // namespace Engine
