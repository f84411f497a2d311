#pragma once

#include "framework/UI/Widgets.h"
#include "game/Screens/Common/Views.h"

namespace Corvane {
class IAudioPlayer;
}

namespace Orlep {

/// Sounds the stamp when its panel's animation says so.
class LiberationStoryClear final : public Component {
public:
    LiberationStoryClear(Node& node, IAudioPlayer& audio);

    void PlaySE();

private:
    IAudioPlayer& m_Audio;
};

/// Two panels in turn: the chapter that is finished, and the one that begins.
class LiberationStoryModalView final : public ModalViewBase {
public:
    struct Deps {
        IAudioPlayer& audio;
    };

    LiberationStoryModalView(Node& node, Deps deps);

    Stream<> onClick() { return Merge(m_MaskButton.onClick(), m_ClearButton.onClick(), m_StartButton.onClick()); }
    bool isViewClear() const { return m_isViewClear; }
    bool isPlayingAnim() const { return m_isPlayingAnim; }

    /// Without a chapter there is nothing to show.
    Task<> Open() override { return RefuseOpenWithoutArguments(*this); }
    Task<> Open(int chapter);
    Task<> ChangeToStart();
    Task<> Close() override;

private:
    ButtonBase& m_MaskButton = Bind<ButtonBase>("MaskButton");
    ButtonBase& m_ClearButton = Bind<ButtonBase>("ClearButton");
    ButtonBase& m_StartButton = Bind<ButtonBase>("StartButton");
    Animator& m_ClearAnimator = Bind<Animator>("ClearPanel");
    Animator& m_StartAnimator = Bind<Animator>("StartPanel");
    bool m_isViewClear = true;
    bool m_isPlayingAnim = true;
};

} // namespace Orlep
