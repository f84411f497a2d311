#pragma once

#include "game/Data/TaskProgressData.h"
#include "game/Screens/Common/DismissibleView.h"
#include "game/Screens/Story/EpisodeBanner.h"
#include "game/Screens/Story/StoryList/ChapterStrip.h"

namespace Corvane {
class IAudioPlayer;
}

namespace Orlep {

/// One episode of the story list.
class StoryListItemView final : public ViewBase {
public:
    using ViewBase::ViewBase;

    /// The episode's id.
    Stream<int> onClick() {
        return m_Button.onClick().Select([this] { return m_EpisodeId; });
    }

    void Set(const EpisodeMasterData& episode);

private:
    ButtonBase& m_Button = Bind<ButtonBase>();
    TextBase& m_LocalizeLabel = Bind<TextBase>("Label");
    EpisodeBanner& m_Banner = Bind<EpisodeBanner>("Banner");
    int m_EpisodeId = 0;
};

class StoryListView final : public LogsDispose<DismissibleView> {
public:
    struct Deps {
        IAudioPlayer& audio;
    };

    StoryListView(Node& node, Deps deps);

    Stream<int> onClickEpisode() { return m_OnClickEpisode; }

    /// Keeps the episodes that have been read, and makes a tab for each chapter that has any, or for the first.
    void Setup(TaskProgressData progress, const std::vector<EpisodeMasterData>& episodeDatas);
    Task<> Open() override;
    Task<> Close() override;

private:
    /// Takes over from any change that is still under way.
    Task<> ChangeEpisodes(int chapter);
    Task<> ReplaceRows(TaskGroup& change, int chapter);
    Task<> CloseEpisodes();
    void CreateEpisodes(int chapter);
    void AddRow();
    void KeepRows(std::size_t count);
    Task<> OpenEpisodes(TaskGroup& change);

    Deps m_Deps;
    ChapterStrip& m_Strip = Bind<ChapterStrip>("ChapterStrip");
    ScrollView& m_EpisodeList = Bind<ScrollView>("Episodes");
    Node& m_EpisodeTemplate = BindNode("EpisodeTemplate");

    std::vector<EpisodeMasterData> m_ReadEpisodes;
    std::vector<StoryListItemView*> m_EpisodeButtons;
    int m_LastChapter = 1;
    int m_CurrentChapter = -1;
    TaskGroup m_Change{*this};
    Subject<int> m_OnClickEpisode;
};

} // namespace Orlep
