/*
 * Shows the drawn rewards as rows and merges their clicks into one stream of bundles. Open fills
 * the texts and rows before the base view opens.
 */
#pragma once

#include "game/Screens/Common/DismissibleView.h"
#include "game/Screens/Shop/Rewards/GrandmaReward/RewardItemView.h"

namespace Orlep {

class RewardView final : public LogsDispose<DismissibleView> {
public:
    using LogsDispose::LogsDispose;

    // The rows are bound once, so hidden rows are part of the stream too.
    Stream<LogBundleData> onSelect() {
        std::vector<Stream<LogBundleData>> picks;
        picks.reserve(m_RewardList.size());
        for (RewardItemView* row : m_RewardList) picks.push_back(row->onClick());
        return Merge(std::move(picks));
    }

    Task<> Open() override { return RefuseOpenWithoutArguments(*this); }
    Task<> Open(const std::vector<LogBundleData>& rewards, bool hasAdSkip, bool hasBarrier) {
        m_GrandmaText.SetKey(hasAdSkip ? "STR_CUTIN_GRANMA_DESC02" : "STR_CUTIN_GRANMA_DESC");
        // With 2 rewards and 3 rows, the third gets null and hides. Rewards beyond the last row
        // are not shown.
        for (std::size_t i = 0; i < m_RewardList.size(); ++i)
            m_RewardList[i]->Setup(i < rewards.size() ? &rewards[i] : nullptr, hasAdSkip, hasBarrier);
        return LogsDispose::Open();
    }

private:
    TextBase& m_GrandmaText = Bind<TextBase>("GrandmaText");
    std::vector<RewardItemView*> m_RewardList = BindChildren<RewardItemView>("RewardList");
};

} // namespace Orlep
