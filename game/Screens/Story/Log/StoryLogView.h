#pragma once

#include "engine/Ui/ScrollView.h"
#include "framework/Common/ILogger.h"
#include "framework/UI/Widgets.h"
#include "game/Save/IStoryRepository.h"
#include "game/Screens/Common/Views.h"
#include "game/Screens/Story/BubbleTemplates.h"

namespace Orlep {

class ILocalizeController;

/// One line of the log. Narration has neither an icon nor a name.
class StoryLogContent final : public Component {
public:
    using Component::Component;

    void Set(const StoryLogData& data);

private:
    Image* m_Icon = BindOptional<Image>("Icon");
    TextBase* m_NameText = BindOptional<TextBase>("Name");
    TextBase& m_Text = Bind<TextBase>("Text");
};

class StoryLogView final : public ModalViewBase {
public:
    struct Deps {
        ILocalizeController& localize;
        ILogger& logger;
    };

    StoryLogView(Node& node, Deps deps);

    Stream<> onClose() { return m_CloseButton.onClick(); }

    /// Lists the lines, with the newest in view.
    void Set(std::vector<StoryLogData> logDataList);
    /// Another language needs other bubbles.
    void ResetLocalize(const std::string& text);

private:
    void CreateEntry(const StoryLogData& data);
    Task<> ScrollToNewest();

    Deps m_Deps;
    ButtonBase& m_CloseButton = Bind<ButtonBase>("CloseButton");
    BubbleTemplates& m_Templates = Bind<BubbleTemplates>("Templates");
    ScrollView& m_ScrollRect = Bind<ScrollView>("List");
    Node& m_LayoutGroup = BindNode("Entries");
    std::vector<StoryLogData> m_LogDataListCache;
};

} // namespace Orlep
