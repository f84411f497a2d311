#pragma once

#include "engine/Core/Stream.h"
#include "engine/Core/Task.h"

#include <functional>
#include <string>
#include <string_view>

namespace Orlep {

/// Tuning values that a hosted service can change, with a default for each key.
class IRemoteConfig {
public:
    virtual ~IRemoteConfig() = default;

    /// Turns true once in a process, when the values are ready. Readers use WhenReady.
    virtual const Engine::ReactiveProperty<bool>& onInitEnd() const = 0;

    /// Fetches on the first call. An outage is logged and leaves the defaults in force.
    virtual Engine::Task<> Init() = 0;

    virtual std::string GetString(std::string_view key) const = 0;
    virtual int GetInt(std::string_view key) const = 0;

    /// Runs `read` when the values become ready, or at once if they already are: most readers are built with the game
    /// scene, long after the one change has been published.
    [[nodiscard]] Engine::Subscription WhenReady(std::function<void()> read) const {
        return onInitEnd().Subscribe([read = std::move(read)](bool isReady) {
            if (isReady) read();
        });
    }
};

} // namespace Orlep
