#pragma once

#include <vector>

namespace Orlep {

/// Past the last stage, each stage is drawn from the normal ones, avoiding the last hundred drawn.
class IChallengeManager {
public:
    virtual ~IChallengeManager() = default;

    /// Draws a stage if none has been drawn yet.
    virtual int currentStageId() = 0;
    /// Newest first.
    virtual const std::vector<int>& recentStageIds() const = 0;

    /// A switch of the debug menu. The draw does not consult it.
    virtual bool enableTestStage() const = 0;
    virtual void SetEnableTestStage(bool enable) = 0;

    virtual void Load(std::vector<int> recentStageIds) = 0;
    /// Returns the drawn stage id, or -1 when there is none to draw.
    virtual int SetNextStage() = 0;
};

} // namespace Orlep
