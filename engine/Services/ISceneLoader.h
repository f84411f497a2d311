#pragma once

#include "engine/Core/Task.h"

#include <string>

namespace Engine {

/// Replaces the running scene by another.
class ISceneLoader {
public:
    virtual ~ISceneLoader() = default;

    virtual const std::string& activeScene() const = 0;

    /// The scenes are swapped when this frame ends, so only a caller that outlives the old scene ever resumes.
    /// Of several requests in one frame the last one wins.
    virtual Task<> Load(std::string name) = 0;
};

} // namespace Engine
