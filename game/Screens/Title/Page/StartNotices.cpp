/*
 * Decides whether the play note and the house advertisement are due, from counters and a start
 * time kept in the preferences and limits from the remote config. Most of the questions write as
 * well as read, so each should be asked only when its answer will be used.
 */
#include "game/Screens/Title/Page/StartNotices.h"

#include "engine/Core/Format.h"
#include "engine/Core/Random.h"
#include "engine/Services/IPreferences.h"
#include "framework/Common/ILogger.h"
#include "game/Data/DatetimeFormat.h"
#include "game/Data/IRemoteConfig.h"
#include "game/Player/ITaskController.h"
#include "game/Screens/Common/ITitleCounter.h"

namespace Orlep {
namespace {

constexpr std::string_view BootCountKey = "BootCountForPlayNote";
constexpr std::string_view BannerTimeKey = "SelfBannerTime";
constexpr std::string_view BannerCountKey = "SelfBannerShowCount";

// Compared with the boots counted before this one: stored values 0 to 8 answer no and go up by
// one, and 9 answers yes and goes back to 0.
constexpr int s_ShowPlayNoteBootCount = 9;

} // namespace

bool StartNotices::IsShowPlayNote() {
    // Leaves before the counter is touched, so later visits to the title and starts before the
    // first episode is read do not count as boots.
    if (m_Deps.titleCounter.count() > 0 || !IsReadedFirstEpisode()) return false;

    const int boots = m_Deps.preferences.GetInt(BootCountKey);
    const bool isDue = boots >= s_ShowPlayNoteBootCount;
    m_Deps.preferences.SetInt(BootCountKey, isDue ? 0 : boots + 1);
    return isDue;
}

bool StartNotices::IsReadedFirstEpisode() const {
    const int chapter = m_Deps.tasks.currentChapter();
    // A chapter beyond the first implies that its episodes are behind the player; in chapter 1 at
    // least one must have been read.
    return chapter > 1 || (chapter == 1 && m_Deps.tasks.readEpisode() > 0);
}

bool StartNotices::IsShowSelfBanner() {
    const BannerWindow window = GetSelfBannerValues();
    // With nothing stored the count is 0: this call raises it to 1 and shows nothing, and the next
    // one goes on to the draw.
    if (window.count < 1) {
        m_Deps.preferences.SetInt(BannerCountKey, window.count + 1);
        return false;
    }

    const int percent = m_Deps.remoteConfig.GetInt("AD_HOUSE_SHOW_RATE");
    m_Deps.logger.Log(Engine::Format("CheckShowSelfBanner  Percent : {0}   Minutes : {1}  MaxCount : {2}", percent,
                                     window.minutes, window.mostCount));
    // Counting starts at 1, so within a window a mostCount of 3 lets counts 1, 2 and 3 through and
    // refuses 4. Once the window is over, the count no longer matters and only the draw decides.
    return m_Deps.random.Range(0, 100) < percent && (window.isOver || window.count <= window.mostCount);
}

void StartNotices::UpdateSelfBannerValues() {
    const BannerWindow window = GetSelfBannerValues();
    if (window.isOver) {
        StartWindow();
        m_Deps.preferences.SetInt(BannerCountKey, 1);
    }
    if (window.count <= window.mostCount) m_Deps.preferences.SetInt(BannerCountKey, window.count + 1);
}

StartNotices::BannerWindow StartNotices::GetSelfBannerValues() {
    const auto stored = DatetimeFormat::TryParse(m_Deps.preferences.GetString(BannerTimeKey), m_Deps.clock);
    // Reading can write: if the stored time is absent or cannot be parsed, a new window starts now
    // and is saved.
    const Engine::LocalTime start = stored ? *stored : StartWindow();
    const int minutes = m_Deps.remoteConfig.GetInt("AD_HOUSE_SHOW_TIME_MINUTE");
    return {.minutes = minutes,
            .mostCount = m_Deps.remoteConfig.GetInt("AD_HOUSE_SHOW_TIME_COUNT"),
            .count = m_Deps.preferences.GetInt(BannerCountKey),
            .isOver = m_Deps.clock.Now() - start > std::chrono::minutes(minutes)};
}

Engine::LocalTime StartNotices::StartWindow() {
    const Engine::LocalTime now = m_Deps.clock.Now();
    m_Deps.preferences.SetString(BannerTimeKey, DatetimeFormat::ToClientText(now));
    return now;
}

} // namespace Orlep
