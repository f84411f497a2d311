/*
 * Shows the read episodes of one chapter at a time as a list of rows. Setup picks and sorts the
 * episodes and makes the tabs, and must run before Open. Open and each snap of the strip then pass
 * through ChangeEpisodes, which closes the rows, fills them for the new chapter and opens them
 * again. Rows are reused from one chapter to the next, and those left over are disposed of.
 */
#include "game/Screens/Story/StoryList/StoryListView.h"

#include "framework/Audio/IAudioPlayer.h"
#include "game/Data/SoundNameKeys.h"

namespace Orlep {

namespace {

/// The first rows come in one after another, and the rest together.
constexpr std::size_t StaggeredRows = 5;
constexpr auto Stagger = 50ms;

} // namespace

void StoryListItemView::Set(const EpisodeMasterData& episode) {
    m_EpisodeId = episode.id;
    m_LocalizeLabel.SetKey(episode.label);
    // A reused row may still show the banner of its last episode, so it is switched off as well as
    // on.
    m_Banner.SetActive(episode.episode >= 1);
    if (episode.episode >= 1) m_Banner.Set(episode);
}

StoryListView::StoryListView(Node& node, Deps deps) : LogsDispose(node), m_Deps(deps) {
    Listen(m_Strip.onSnapped(), [this](int chapter) { return ChangeEpisodes(chapter); });
}

void StoryListView::Setup(TaskProgressData progress, const std::vector<EpisodeMasterData>& episodeDatas) {
    m_ReadEpisodes = episodeDatas;
    // Pairs compare by chapter first. With chapter 3 current and episode 2 read, episode 9 of
    // chapter 2 stays and episode 3 of chapter 3 goes.
    std::erase_if(m_ReadEpisodes, [&](const EpisodeMasterData& row) {
        return std::pair(row.chapter, row.episode) > std::pair(progress.currentChapter, progress.readedEpisode);
    });
    std::ranges::stable_sort(m_ReadEpisodes, {}, &EpisodeMasterData::episode);

    // With chapter 3 current but nothing read in it, the last tab is 2. The lower limit of 1 gives
    // the strip the one tab it needs.
    m_LastChapter = std::max(progress.readedEpisode > 0 ? progress.currentChapter : progress.currentChapter - 1, 1);
    // Matches no chapter, so the next Open fills the rows even if it shows the same chapter as
    // last time.
    m_CurrentChapter = -1;
    m_Strip.CreateChapters(m_LastChapter);
}

Task<> StoryListView::Open() {
    co_await ModalViewBase::Open();
    co_await ChangeEpisodes(m_LastChapter);
}

Task<> StoryListView::Close() {
    // A snap that arrived during the closing would start another change of rows.
    m_Strip.CancelSnaps();
    m_Change.Clear();
    co_await ModalViewBase::Close();
    KeepRows(0);
    m_Strip.DestroyChapters();
}

Task<> StoryListView::ChangeEpisodes(int chapter) {
    // Stores the new chapter and compares the old one in a single step; a snap back to the chapter
    // on show leaves its rows alone.
    if (std::exchange(m_CurrentChapter, chapter) == chapter) return {};
    m_Change.Clear();
    return ReplaceRows(m_Change, chapter);
}

Task<> StoryListView::ReplaceRows(TaskGroup& change, int chapter) {
    co_await CloseEpisodes();
    CreateEpisodes(chapter);
    co_await OpenEpisodes(change);
}

Task<> StoryListView::CloseEpisodes() {
    std::vector<Task<>> closing;
    for (StoryListItemView* row : m_EpisodeButtons) closing.push_back(row->Close());
    return WhenAll(std::move(closing));
}

void StoryListView::CreateEpisodes(int chapter) {
    std::size_t count = 0;
    for (const EpisodeMasterData& episode : m_ReadEpisodes) {
        if (episode.chapter != chapter) continue;
        if (count == m_EpisodeButtons.size()) AddRow();
        m_EpisodeButtons[count++]->Set(episode);
    }
    KeepRows(count);
    m_EpisodeList.SetVerticalPosition(1);
}

void StoryListView::AddRow() {
    auto& row = m_EpisodeTemplate.Instantiate(m_EpisodeList.content()).Add<StoryListItemView>();
    row.node().SetName(Format("Episode{0}", m_EpisodeButtons.size() + 1));
    // Hidden until OpenEpisodes brings it in with the others.
    row.SetActive(false);
    row.Listen(row.onClick(), [this](int id) { m_OnClickEpisode.Publish(id); });
    m_EpisodeButtons.push_back(&row);
}

void StoryListView::KeepRows(std::size_t count) {
    while (m_EpisodeButtons.size() > count) {
        m_EpisodeButtons.back()->Dispose();
        m_EpisodeButtons.pop_back();
    }
}

Task<> StoryListView::OpenEpisodes(TaskGroup& change) {
    m_Deps.audio.PlaySE(SoundNameKeys::seStoryPaging);
    for (std::size_t index = 0; index < m_EpisodeButtons.size(); ++index) {
        // Not awaited, so rows overlap as they open. They start at 0, 50, 100, 150 and 200 ms, and
        // the sixth and all later ones at about 250 ms.
        m_EpisodeButtons[index]->Open().Forget();
        if (index < StaggeredRows) co_await change.Delay(Stagger);
    }
}

} // namespace Orlep
